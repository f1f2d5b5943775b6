/*
 * Builds a graph of a 3MF package's objects in one streaming pass over its parts, then measures
 * that graph. Each object is keyed by its part name and normalised id. scan opens the zip with
 * libzip and feeds every entry in 64 KiB chunks to a fresh PartReader; it also records entry names
 * and the text of relationship parts. scanParts feeds parts already held in memory the same way.
 * The reader calls node to register objects and fills m_children with component links and m_items
 * with build items, while flags mark elements too long or links too many. Both entry points end in
 * measure, which walks the graph depth first without recursion and turns depth, path counts and
 * flags into a Result.
 */
#include "_3mfPackageScan.h"

#include "_3mfRelations.h"

#include <zip.h>

#include <QFile>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <utility>

namespace graph {

namespace {

// Longer object, component or item elements are not read (and refused).
constexpr size_t kMaxElement = size_t(1) << 20;
// Longer element names cannot be one of those three.
constexpr size_t kMaxName = 256;
// Read buffer size for zip_fread. A tag or reference split across two chunks is carried over by
// the reader's member state.
constexpr size_t kChunk = size_t(1) << 16;
// Once a stored relationship part reaches this many bytes, no further chunks are appended, so the
// kept text may be only the start of the part.
constexpr size_t kMaxRelationships = size_t(1) << 22;

// The four XML whitespace characters; other control characters do not separate anything here.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Part names compare as OPC compares them: without the leading slash and
// regardless of case.
std::string partName(const std::string& name)
{
    std::string out = name;
    // Strips every leading slash, not just one, and a name made only of slashes becomes empty.
    // Example: "/3D/3dModel.model" becomes "3d/3dmodel.model".
    out.erase(0, out.find_first_not_of('/'));
    // The unsigned char cast keeps bytes above 127 from reaching tolower as negative values.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

std::string localName(const std::string& name)
{
    // Takes the text after the last colon, so "p:path" gives "path" and an unprefixed name comes
    // back whole.
    const size_t colon = name.rfind(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

// Encodes a code point as one to four UTF-8 bytes, chosen by its range. For example, 0xE9 takes
// the two-byte branch and gives 0xC3 0xA9.
void appendUtf8(std::string& out, unsigned long code)
{
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xc0 | (code >> 6));
        out += char(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
        out += char(0xe0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3f));
        out += char(0x80 | (code & 0x3f));
    } else {
        out += char(0xf0 | ((code >> 18) & 0x07));
        out += char(0x80 | ((code >> 12) & 0x3f));
        out += char(0x80 | ((code >> 6) & 0x3f));
        out += char(0x80 | (code & 0x3f));
    }
}

// Attribute values with their character and entity references resolved,
// so that an id spelt "&#49;" is still the object 1.
std::string decode(const std::string& value)
{
    // With no ampersand there is nothing to resolve, and the value is returned as it is.
    if (value.find('&') == std::string::npos)
        return value;
    // The five entities that XML predefines; any other entity name stays in the text.
    static const std::pair<const char*, char> named[] = {
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        // A reference runs from '&' to the next ';', and only counts if at most 11 characters lie
        // between them. Otherwise the '&' is copied as plain text.
        const size_t semicolon = value[i] == '&' ? value.find(';', i) : std::string::npos;
        if (semicolon == std::string::npos || semicolon - i > 12) {
            out += value[i];
            continue;
        }
        const std::string ref = value.substr(i + 1, semicolon - i - 1);
        bool done = false;
        // Numeric references take at most 8 decimal or hex digits, so stoul's result always fits
        // an unsigned long. For example, "&#x31;" gives '1'.
        if (ref.size() > 1 && ref[0] == '#') {
            const bool hex = ref[1] == 'x' || ref[1] == 'X';
            const std::string digits = ref.substr(hex ? 2 : 1);
            if (!digits.empty() && digits.size() <= 8 &&
                digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") == std::string::npos) {
                appendUtf8(out, std::stoul(digits, nullptr, hex ? 16 : 10));
                done = true;
            }
        } else {
            for (const auto& [entity, c] : named)
                if (ref == entity) {
                    out += c;
                    done = true;
                }
        }
        // An unresolved reference keeps its '&' and scanning resumes at the next character, so
        // "&foo;" passes through unchanged. A resolved reference skips past its ';'.
        if (done)
            i = semicolon;
        else
            out += value[i];
    }
    return out;
}

// Ids as numbers compare as numbers ("007" is 7).
std::string normalisedId(const std::string& raw)
{
    std::string id = decode(raw);
    // Whitespace is trimmed after decoding, so " &#55; " becomes the id "7".
    const size_t first = id.find_first_not_of(" \t\r\n");
    const size_t last = id.find_last_not_of(" \t\r\n");
    id = first == std::string::npos ? std::string() : id.substr(first, last - first + 1);
    // One leading plus sign is dropped, as a number would read it.
    if (!id.empty() && id[0] == '+')
        id.erase(0, 1);
    // Only all-digit ids lose leading zeros, and at least one digit always stays: "007" gives "7"
    // and "000" gives "0". An id such as "a01" is kept as written.
    if (!id.empty() && id.find_first_not_of("0123456789") == std::string::npos) {
        id.erase(0, std::min(id.find_first_not_of('0'), id.size() - 1));
    }
    return id;
}

// One attribute as written: the prefix stays in the name and the value is not yet decoded.
struct Attribute {
    std::string name;
    std::string value;
};

// Splits the text after an element name into pairs of name and quoted value. Slashes and
// whitespace between attributes are skipped. A name with no '=' is dropped one character at a
// time, and an unquoted value is not kept. An unclosed quote ends the parse, keeping what was
// found before it.
std::vector<Attribute> parseAttributes(const std::string& text)
{
    std::vector<Attribute> out;
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        while (i < n && (isSpace(text[i]) || text[i] == '/')) ++i;
        const size_t nameStart = i;
        while (i < n && text[i] != '=' && !isSpace(text[i])) ++i;
        const std::string name = text.substr(nameStart, i - nameStart);
        while (i < n && isSpace(text[i])) ++i;
        if (i >= n || text[i] != '=') {
            ++i;
            continue;
        }
        ++i;
        while (i < n && isSpace(text[i])) ++i;
        if (i >= n || (text[i] != '"' && text[i] != '\''))
            continue;
        const char quote = text[i++];
        const size_t end = text.find(quote, i);
        if (end == std::string::npos)
            break;
        out.push_back({name, text.substr(i, end - i)});
        i = end + 1;
    }
    return out;
}

// The unprefixed attribute `name` (core attributes carry no prefix), or
// with `anyPrefix` the first whose local name is `name`.
const std::string* attribute(const std::vector<Attribute>& attributes, const char* name, bool anyPrefix = false)
{
    // Returns a pointer into `attributes`, valid only while that vector lives. When a name
    // repeats, the first match wins.
    for (const Attribute& a : attributes)
        if (a.name == name || (anyPrefix && localName(a.name) == name))
            return &a.value;
    return nullptr;
}

} // namespace

// A streaming tag reader: text is skipped with memchr, tags byte by byte
// (quotes honoured, so a '>' inside a value does not end the tag); comments,
// character data and processing instructions are skipped whole. Only the
// attributes of object, component and item elements are kept.
class _3mfPackageScan::PartReader {
public:
    // `part` is already normalised by partName, and it becomes the key prefix for every object id
    // read in this part.
    PartReader(_3mfPackageScan& scan, std::string part) : m_scan(scan), m_part(std::move(part)) {}

    // Consumes one chunk. All parsing state lives in members, so a tag begun here may end in a
    // later call.
    void feed(const char* data, size_t size)
    {
        size_t i = 0;
        while (i < size) {
            if (m_state == State::Text) {
                // Text between tags is never examined: memchr jumps to the next '<', and a chunk
                // with none is consumed whole.
                const void* open = std::memchr(data + i, '<', size - i);
                if (!open)
                    return;
                i = size_t(static_cast<const char*>(open) - data) + 1;
                // Every tag starts with its name, attribute text, keep flag and quote cleared.
                m_state = State::Name;
                m_name.clear();
                m_attributes.clear();
                m_keep = false;
                m_quote = 0;
                continue;
            }
            // This loop does the same quote tracking as step but stores nothing, so tags that are
            // not kept skip the per-byte dispatch.
            if ((m_state == State::Attributes || m_state == State::Declaration) && !m_keep) {
                // The bulk of a model part (vertices, triangles): only the end
                // of the tag matters.
                while (i < size) {
                    const char c = data[i++];
                    if (m_quote) {
                        if (c == m_quote)
                            m_quote = 0;
                    } else if (c == '"' || c == '\'') {
                        m_quote = c;
                    } else if (c == '>') {
                        if (m_state == State::Attributes)
                            element(); // a closing tag ends its object
                        m_state = State::Text;
                        break;
                    }
                }
                continue;
            }
            // Everything else goes through step one byte at a time: tag names, kept tags, and the
            // inside of comments, CDATA sections and instructions.
            step(data[i++]);
        }
    }

private:
    // Declaration is a "<!" tag that is neither a comment nor CDATA. It is skipped to its '>' like
    // attributes, but never reported as an element.
    enum class State { Text, Name, Attributes, Declaration, Comment, CData, Instruction };

    void step(char c)
    {
        switch (m_state) {
        case State::Text: break;
        case State::Name: name(c); break;
        case State::Attributes:
        case State::Declaration:
            // A quote opens only outside another quote, so a '>' or the other quote character
            // inside a value is plain text.
            if (m_quote) {
                if (c == m_quote)
                    m_quote = 0;
            } else if (c == '"' || c == '\'') {
                m_quote = c;
            } else if (c == '>') {
                if (m_state == State::Attributes)
                    element();
                m_state = State::Text;
                return;
            }
            if (m_keep) {
                m_attributes += c;
                // Past kMaxElement bytes the element is flagged and no longer stored. Because
                // m_keep is then false, element() returns early for it.
                if (m_attributes.size() > kMaxElement) {
                    m_scan.m_badElement = true;
                    m_keep = false;
                }
            }
            break;
        // Comments end at "-->" and CDATA sections at "]]>". Instructions end at "?>", where the
        // zero means only one preceding character is checked.
        case State::Comment: ending(c, '-', '-'); break;
        case State::CData: ending(c, ']', ']'); break;
        case State::Instruction: ending(c, 0, '?'); break;
        }
    }

    // Collects the tag name one character at a time and decides what kind of tag this is.
    void name(char c)
    {
        // "<?" opens a processing instruction, such as the XML declaration.
        if (m_name.empty() && c == '?') {
            enter(State::Instruction);
            return;
        }
        // A name begun with '!' grows until it equals "!--" or "![CDATA[", or until it stops being
        // a prefix of either. In that last case it is a declaration such as "<!DOCTYPE".
        if (!m_name.empty() && m_name[0] == '!') {
            m_name += c;
            static const std::string comment = "!--", cdata = "![CDATA[";
            if (m_name == comment)
                enter(State::Comment);
            else if (m_name == cdata)
                enter(State::CData);
            else if (comment.compare(0, m_name.size(), m_name) != 0 && cdata.compare(0, m_name.size(), m_name) != 0)
                m_state = State::Declaration;
            return;
        }
        // A '>' straight after the name ends the tag with m_keep still false, so only a closing
        // tag such as "</object>" has any effect here.
        if (c == '>') {
            element();
            m_state = State::Text;
            return;
        }
        // Whitespace or '/' ends the name, except a '/' in first place, which marks a closing tag
        // and stays in m_name.
        if ((isSpace(c) || c == '/') && !(m_name.empty() && c == '/')) {
            const std::string local = localName(m_name[0] == '/' ? m_name.substr(1) : m_name);
            // Only opening object, component and item tags are kept, whatever their prefix.
            m_keep = m_name[0] != '/' && (local == "object" || local == "component" || local == "item");
            m_state = State::Attributes;
            // The terminating character is kept, so for "<item/>" the attribute text is "/" and
            // element() sees a self-closing tag.
            if (m_keep)
                m_attributes += c;
            return;
        }
        m_name += c;
        if (m_name.size() > kMaxName)
            m_state = State::Attributes; // no name of interest is that long
    }

    // Clears the last two characters so that the characters which opened a section cannot also
    // close it. In "<!-->", the '>' does not end the comment.
    void enter(State state)
    {
        m_state = state;
        m_last[0] = m_last[1] = 0;
    }

    // Matches the closing '>' against the two characters before it, which m_last keeps across
    // chunks.
    void ending(char c, char first, char second)
    {
        if (c == '>' && m_last[1] == second && (first == 0 || m_last[0] == first)) {
            m_state = State::Text;
            return;
        }
        m_last[0] = m_last[1];
        m_last[1] = c;
    }

    // Called at the '>' of a tag. A closing object tag clears the current object; kept opening
    // tags become graph entries.
    void element()
    {
        if (m_name.empty())
            return;
        if (m_name[0] == '/') {
            if (localName(m_name.substr(1)) == "object")
                m_object.clear();
            return;
        }
        if (!m_keep)
            return;
        const std::string local = localName(m_name);
        const std::vector<Attribute> attributes = parseAttributes(m_attributes);
        const size_t end = m_attributes.find_last_not_of(" \t\r\n");
        // Self-closing is read from the last non-space character of the attribute text, which
        // includes the '/' before '>'.
        const bool selfClosing = end != std::string::npos && m_attributes[end] == '/';
        if (local == "object") {
            const std::string* id = attribute(attributes, "id");
            // The key is this part plus the normalised id. For example, id "007" in part
            // "3d/3dmodel.model" gives "3d/3dmodel.model#7". A missing id gives a key with an
            // empty id.
            m_object = key(nullptr, id ? *id : std::string());
            m_scan.node(m_object);
            // A self-closing object has no components, so components that come after it are not
            // attributed to it.
            if (selfClosing)
                m_object.clear();
            return;
        }
        const std::string* id = attribute(attributes, "objectid");
        // A component or item names its target by objectid. The target lies in the part given by a
        // path attribute of any prefix, decoded and normalised like a part name, or else in this
        // part.
        const std::string target = key(attribute(attributes, "path", true), id ? *id : std::string());
        // Every link adds at least one path: past the bound, counting stops.
        if (++m_scan.m_links > m_scan.m_maxPaths * 2) {
            m_scan.m_tooMany = true;
            return;
        }
        if (local == "component") {
            // A component outside any object adds no edge, though it has already been counted as a
            // link.
            if (!m_object.empty()) {
                const uint32_t parent = m_scan.node(m_object);
                const uint32_t child = m_scan.node(target);
                m_scan.m_children[parent].push_back(child);
            }
        } else {
            // Items are the roots for itemPaths, and the same object listed twice counts twice.
            m_scan.m_items.push_back(m_scan.node(target));
        }
    }

    std::string key(const std::string* path, const std::string& id) const
    {
        return (path ? partName(decode(*path)) : m_part) + '#' + normalisedId(id);
    }

    _3mfPackageScan& m_scan;
    const std::string m_part;
    State m_state = State::Text;
    std::string m_name;
    std::string m_attributes;
    // True while the current tag's attribute text is being stored.
    bool m_keep = false;
    // The open quote character inside a tag, or 0 when no quote is open.
    char m_quote = 0;
    // The two characters before the current one inside a comment, CDATA section or instruction.
    char m_last[2] = {0, 0};
    std::string m_object; // key of the object being read
};

// Returns the dense index of `key`, adding a node with no children the first time. Since m_nodes
// and m_children are only grown here and cleared together, m_children has one entry per key.
uint32_t _3mfPackageScan::node(const std::string& key)
{
    auto found = m_nodes.find(key);
    if (found != m_nodes.end())
        return found->second;
    const uint32_t index = uint32_t(m_children.size());
    m_nodes.emplace(key, index);
    m_children.emplace_back();
    return index;
}

// Resets the graph and flags, but not entryNames or relationshipParts, which only scan fills. Each
// part gets a fresh reader, so an object still open at the end of one part does not carry into the
// next.
_3mfPackageScan::Result _3mfPackageScan::scanParts(const std::vector<std::pair<std::string, std::string>>& parts,
                                                   size_t piece)
{
    m_nodes.clear();
    m_children.clear();
    m_items.clear();
    m_badElement = false;
    m_tooMany = false;
    m_links = 0;
    piece = std::max<size_t>(piece, 1);
    for (const auto& [name, contents] : parts) {
        PartReader reader(*this, partName(name));
        for (size_t at = 0; at < contents.size(); at += piece)
            reader.feed(contents.data() + at, std::min(piece, contents.size() - at));
    }
    return measure();
}

_3mfPackageScan::Result _3mfPackageScan::scan(const QString& path)
{
    m_nodes.clear();
    m_children.clear();
    m_items.clear();
    m_badElement = false;
    m_tooMany = false;
    m_links = 0;
    m_depth = 0;
    m_objectPaths = m_itemPaths = 0;
    m_entryNames.clear();
    m_relationshipParts.clear();

    int error = 0;
    // zip_discard closes the archive without writing anything back, on every return path.
    std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error),
                                                     zip_discard);
    // A file libzip cannot open is not judged here; the caller passes it on to lib3mf.
    if (!archive)
        return SCAN_NOT_A_ZIP;
    // Every entry, whatever its name: the part lib3mf takes as the model is
    // named by the package's relationships, not by its extension.
    std::vector<char> buffer(kChunk);
    const zip_int64_t entries = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < entries; ++i) {
        const char* name = zip_get_name(archive.get(), zip_uint64_t(i), 0);
        std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive.get(), zip_uint64_t(i), 0),
                                                               zip_fclose);
        // An entry with no name is skipped, and its file handle is still closed by its unique_ptr.
        if (!name)
            continue;
        m_entryNames.emplace_back(name);
        // The name is recorded even when the entry cannot be read.
        if (!file)
            continue;
        PartReader reader(*this, partName(name));
        // Relationship parts are kept whole for the look at what they name;
        // one larger than this is no list of a few relationships.
        std::string* relationships = nullptr;
        if (_3mfRelations::isRelationshipPart(name)) {
            m_relationshipParts.emplace_back(name, std::string());
            relationships = &m_relationshipParts.back().second;
        }
        zip_int64_t got = 0;
        // Reading stops at the end of the entry or at a negative return, which ends the entry the
        // same way.
        while ((got = zip_fread(file.get(), buffer.data(), buffer.size())) > 0) {
            reader.feed(buffer.data(), size_t(got));
            if (relationships && relationships->size() < kMaxRelationships)
                relationships->append(buffer.data(), size_t(got));
        }
    }
    return measure();
}

// A post-order walk with an explicit stack of (node, next child) pairs, so a node is measured only
// after all its children. paths[v] is 1 plus the paths of its children; depth[v] is 0 for an
// object without components. Example: A uses B twice and B uses C twice. C has 1 path and depth 0,
// B has 3 and 1, and A has 7 and 2. objectPaths is 11, and one item on A gives itemPaths 7.
_3mfPackageScan::Result _3mfPackageScan::measure()
{
    const size_t n = m_children.size();
    // Saturates one past the bound, so that sums never overflow.
    const uint64_t cap = m_maxPaths + 1;
    auto add = [cap](uint64_t a, uint64_t b) { return std::min(cap, a + b); };

    std::vector<unsigned> depth(n, 0);
    std::vector<uint64_t> paths(n, 0);
    std::vector<uint8_t> state(n, 0); // 0 not seen, 1 on the path, 2 measured
    std::vector<std::pair<uint32_t, size_t>> stack;
    m_depth = 0;
    m_objectPaths = m_itemPaths = 0;
    for (uint32_t root = 0; root < n; ++root) {
        if (state[root] != 0)
            continue;
        stack.emplace_back(root, 0);
        state[root] = 1;
        while (!stack.empty()) {
            const uint32_t v = stack.back().first;
            const size_t k = stack.back().second;
            if (k < m_children[v].size()) {
                ++stack.back().second;
                const uint32_t c = m_children[v][k];
                // A child still on the stack is an ancestor of v, so the graph has a cycle. The
                // scan stops here and its measures stay partial.
                if (state[c] == 1)
                    return SCAN_CYCLE;
                // A child already measured (state 2) is shared; it is not walked again, and its
                // count is reused.
                if (state[c] == 0) {
                    state[c] = 1;
                    stack.emplace_back(c, 0);
                }
                continue;
            }
            uint64_t count = 1;
            unsigned below = 0;
            for (uint32_t c : m_children[v]) {
                count = add(count, paths[c]);
                below = std::max(below, depth[c] + 1);
            }
            paths[v] = count;
            depth[v] = below;
            state[v] = 2;
            m_depth = std::max(m_depth, below);
            m_objectPaths = add(m_objectPaths, count);
            stack.pop_back();
        }
    }
    // Each item adds the paths of its object, with the same saturation.
    for (uint32_t item : m_items) m_itemPaths = add(m_itemPaths, paths[item]);

    // The checks run in this order, so a package with both a long element and deep nesting reports
    // the element.
    if (m_badElement)
        return SCAN_BAD_ELEMENT;
    if (m_depth > m_maxDepth)
        return SCAN_TOO_DEEP;
    if (m_tooMany || m_objectPaths > m_maxPaths || m_itemPaths > m_maxPaths)
        return SCAN_TOO_MANY;
    return SCAN_FITS;
}

// Text for messages. A value outside the enum gives an empty string.
const char* _3mfPackageScan::describe(Result result)
{
    switch (result) {
    case SCAN_FITS: return "fits";
    case SCAN_NOT_A_ZIP: return "not a zip package";
    case SCAN_TOO_DEEP: return "components nested too deep";
    case SCAN_TOO_MANY: return "too many components";
    case SCAN_CYCLE: return "an object contains itself";
    case SCAN_BAD_ELEMENT: return "an object, component or item element too long";
    }
    return "";
}

} // namespace graph
