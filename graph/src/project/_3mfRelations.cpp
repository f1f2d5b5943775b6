/*
 * Checks the relationship parts of a 3MF archive against the entries it stores, and builds a copy
 * of the archive in memory without the relationships that point at absent parts. analyse() resets
 * and then fills all of the object's state: the model part named at the root, whether it is
 * absent, the dropped targets and the rewritten relationship parts. copyPackage() only reads that
 * state, so it must follow analyse() on the same archive. Names are compared after their leading
 * slashes are stripped, and each target is resolved against the folder of the part that names it.
 */
#include "_3mfRelations.h"

#include <zip.h>

#include <QByteArray>
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cctype>
#include <memory>
#include <unordered_set>

namespace graph {

namespace {

// Each byte goes through unsigned char, so bytes above 127 never reach std::tolower as negative
// values.
std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// Part names compare as lib3mf 1.8 looks them up: byte for byte, without
// the leading slash (a name differing only in case, or spelt with percent
// escapes, is not found by it, and fails the package as a missing one does).
std::string comparable(const std::string& name)
{
    // A name that is empty or made only of slashes compares as the empty string.
    const size_t first = name.find_first_not_of('/');
    return first == std::string::npos ? std::string() : name.substr(first);
}

// The part whose relationships a relationship part holds: "3D/_rels/x.model.rels"
// belongs to "3D/x.model", "_rels/.rels" to the package root ("").
std::string sourceOf(const std::string& entry)
{
    // Traced: "3D/_rels/x.model.rels" gives file "x.model.rels" and folder "3D/_rels". Cutting the
    // five characters of "_rels" off the folder leaves "3D/", and cutting ".rels" off the file
    // leaves "x.model". For "_rels/.rels" the folder is exactly "_rels", so both the parent and
    // the result are empty. The entry is assumed to have passed isRelationshipPart.
    std::string name = entry.substr(std::min(entry.size(), entry.find_first_not_of('/')));
    const size_t slash = name.rfind('/');
    const std::string file = name.substr(slash + 1);
    const std::string folder = slash == std::string::npos ? std::string() : name.substr(0, slash);
    const size_t relsFolder = folder.size() >= 5 ? folder.size() - 5 : std::string::npos;
    const std::string parent = relsFolder == 0 ? std::string() : folder.substr(0, relsFolder);
    return parent + file.substr(0, file.size() - 5);
}

} // namespace

// Case is ignored, and only the folder directly above the file counts. So "_RELS/.rels" and
// "a/b/_rels/c.rels" qualify, while a name without any slash never does.
bool _3mfRelations::isRelationshipPart(const std::string& entry)
{
    const std::string name = lower(entry);
    const size_t slash = name.rfind('/');
    if (slash == std::string::npos || name.size() < 5 || name.compare(name.size() - 5, 5, ".rels") != 0)
        return false;
    // Looks for the slash before the last one; when there is none, the folder starts at the
    // beginning of the name.
    const size_t folderStart = name.rfind('/', slash == 0 ? std::string::npos : slash - 1);
    const std::string folder =
        name.substr(folderStart == std::string::npos ? 0 : folderStart + 1,
                    slash - (folderStart == std::string::npos ? 0 : folderStart + 1));
    return folder == "_rels";
}

std::string _3mfRelations::resolve(const std::string& source, const std::string& target)
{
    // A target with a scheme ("://") points outside the package. A fragment after '#' is cut off,
    // leaving only the part's name.
    if (target.empty() || target.find("://") != std::string::npos)
        return std::string();
    std::string path = target.substr(0, target.find('#'));
    if (path.empty())
        return std::string();
    // A relative target is joined to its source's folder. From source "3D/x.model", the target
    // "../Metadata/t.png" becomes "3D/../Metadata/t.png", which the segment walk below reduces to
    // "Metadata/t.png". From the root source "" the target stays as written.
    if (path[0] != '/') {
        const size_t slash = source.rfind('/');
        path = (slash == std::string::npos ? std::string() : source.substr(0, slash + 1)) + path;
    }
    std::vector<std::string> segments;
    size_t start = 0;
    // The bound is inclusive so that the last segment, which has no slash after it, is still read.
    // Empty segments from doubled or trailing slashes are skipped.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string segment = path.substr(start, end - start);
        if (segment == "..") {
            if (segments.empty())
                return std::string(); // above the package root
            segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        start = end + 1;
    }
    std::string out;
    for (const std::string& s : segments) out += (out.empty() ? "" : "/") + s;
    return out;
}

void _3mfRelations::analyse(const std::vector<std::string>& entries, const Parts& relationshipParts)
{
    m_modelPart.clear();
    m_modelMissing = false;
    m_dropped.clear();
    m_rewritten.clear();
    // A target counts as missing when its resolved name, in the same comparable form, is absent
    // from this set.
    std::unordered_set<std::string> stored;
    for (const std::string& entry : entries) stored.insert(comparable(entry));

    for (const auto& [entry, contents] : relationshipParts) {
        const std::string source = sourceOf(entry);
        QXmlStreamReader xml(QByteArray::fromStdString(contents));
        QString ns;
        std::vector<QXmlStreamAttributes> kept;
        std::vector<std::string> dropped;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("Relationships")) {
                ns = xml.namespaceUri().toString();
                continue;
            }
            if (xml.name() != QLatin1String("Relationship"))
                continue;
            const QXmlStreamAttributes attributes = xml.attributes();
            // External targets, and targets that resolve outside the package, get the empty name.
            // They are never counted as missing, so they are always kept.
            const bool external =
                attributes.value("TargetMode").compare(QLatin1String("External"), Qt::CaseInsensitive) == 0;
            const std::string target = attributes.value("Target").toString().toStdString();
            const std::string part = external ? std::string() : resolve(source, target);
            const bool missing = !part.empty() && !stored.count(comparable(part));
            // Only the first model-type relationship in the root part becomes the model part. A
            // later one at the root is handled like any other and may be dropped. When the target
            // resolves to nothing, modelPart() is just "/" and is reported missing.
            if (source.empty() && m_modelPart.empty() && attributes.value("Type") == QLatin1String(kModelType)) {
                m_modelPart = "/" + part;
                m_modelMissing = missing || part.empty();
                kept.push_back(attributes); // never dropped: without it nothing is read
            } else if (missing) {
                dropped.push_back("/" + part);
            } else {
                kept.push_back(attributes);
            }
        }
        // A part that is no well-formed list is left for lib3mf to judge.
        if (xml.hasError() || dropped.empty())
            continue;
        // The list is rebuilt from the kept attributes only, under the namespace its Relationships
        // element had; any other content of the part is not carried over. m_dropped gains only the
        // targets of parts that are actually rewritten.
        QByteArray out;
        QXmlStreamWriter writer(&out);
        writer.writeStartDocument();
        if (!ns.isEmpty())
            writer.writeDefaultNamespace(ns);
        writer.writeStartElement(ns, "Relationships");
        for (const QXmlStreamAttributes& attributes : kept) {
            writer.writeEmptyElement(ns, "Relationship");
            writer.writeAttributes(attributes);
        }
        writer.writeEndElement();
        writer.writeEndDocument();
        m_rewritten.emplace_back(entry, out.toStdString());
        m_dropped.insert(m_dropped.end(), dropped.begin(), dropped.end());
    }
}

bool _3mfRelations::copyPackage(const QString& path, std::vector<unsigned char>& out, std::string& error) const
{
    out.clear();
    int code = 0;
    // zip_discard closes the source without writing anything back to the file.
    std::unique_ptr<zip_t, void (*)(zip_t*)> source(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code),
                                                    zip_discard);
    if (!source) {
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        error = zip_error_strerror(&e);
        zip_error_fini(&e);
        return false;
    }
    zip_error_t e;
    zip_error_init(&e);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &e);
    if (!buffer) {
        error = zip_error_strerror(&e);
        zip_error_fini(&e);
        return false;
    }
    // Kept past the archive's close, which writes the copy into it.
    zip_source_keep(buffer);
    std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> bufferOwner(buffer, zip_source_free);
    // ZIP_TRUNCATE starts the copy as an empty archive on the in-memory buffer.
    zip_t* copy = zip_open_from_source(buffer, ZIP_TRUNCATE, &e);
    if (!copy) {
        error = zip_error_strerror(&e);
        zip_error_fini(&e);
        return false;
    }
    zip_error_fini(&e);
    // Used for every failure once the copy exists. The message comes from whichever archive
    // failed, and the copy is discarded without being written.
    auto fail = [&](zip_t* archive) {
        error = zip_strerror(archive);
        zip_discard(copy);
        return false;
    };

    const zip_int64_t entries = zip_get_num_entries(source.get(), 0);
    for (zip_int64_t i = 0; i < entries; ++i) {
        // Matched by the name the scan saw, stored under the bytes it had.
        const char* seen = zip_get_name(source.get(), zip_uint64_t(i), 0);
        // The raw bytes are what gets stored, so each entry keeps its name as originally encoded.
        const char* name = zip_get_name(source.get(), zip_uint64_t(i), ZIP_FL_ENC_RAW);
        if (!seen || !name)
            return fail(source.get());
        const std::string key = seen;
        // m_rewritten holds names as the scan decoded them, hence the lookup by `seen`; the first
        // match wins.
        auto replaced = std::find_if(m_rewritten.begin(), m_rewritten.end(),
                                     [&key](const auto& part) { return part.first == key; });
        // Stored parts go over as they are packed: no unpacking, no packing.
        zip_source_t* data = replaced != m_rewritten.end()
                                 ? zip_source_buffer(copy, replaced->second.data(), replaced->second.size(), 0)
                                 : zip_source_zip(copy, source.get(), zip_uint64_t(i), 0, 0, -1);
        // libzip reads both the rewritten contents and the source entries only when the copy is
        // closed. So m_rewritten and `source` must stay alive until zip_close below.
        if (!data)
            return fail(copy);
        if (zip_file_add(copy, name, data, ZIP_FL_ENC_GUESS) < 0) {
            // A failed add leaves the data source with the caller, so it is freed here.
            zip_source_free(data);
            if (zip_error_code_zip(zip_get_error(copy)) == ZIP_ER_EXISTS) {
                zip_error_clear(copy); // a name stored twice: the first one counts, as for lib3mf
                continue;
            }
            return fail(copy);
        }
    }
    // zip_close writes the whole copy into the buffer. On failure the copy stays open, and fail()
    // discards it.
    if (zip_close(copy) != 0)
        return fail(copy);

    zip_stat_t stat;
    // The buffer, kept alive by zip_source_keep, is reopened for reading, and its size after the
    // write is the length of the copy.
    if (zip_source_stat(buffer, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) || zip_source_open(buffer) != 0) {
        error = zip_error_strerror(zip_source_error(buffer));
        return false;
    }
    out.resize(stat.size);
    const zip_int64_t got = zip_source_read(buffer, out.data(), stat.size);
    zip_source_close(buffer);
    // A short read clears `out`, so a failure never leaves a partial package behind.
    if (got < 0 || zip_uint64_t(got) != stat.size) {
        error = "the copy could not be read back";
        out.clear();
        return false;
    }
    return true;
}

} // namespace graph
