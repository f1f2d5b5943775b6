#pragma once

// The include lines of a component's source tree, read as folder-to-folder
// edges, so that a component's tests can hold its folders to floors: a
// folder includes only folders on floors below its own, and no two files
// include each other, even through others. Header names are unique across the
// project, so the plain name of an included file names its folder; includes
// of files outside the tree (other components, Qt, the system) are ignored.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace testkit {

struct TreeInclude {
    std::string file;         // the including file, relative to the root
    std::string header;       // the included file, relative to the root
    std::string folder;       // the including file's folder ("" is the root)
    std::string headerFolder; // the included file's folder
};

class SourceTree {
  public:
    explicit SourceTree(const std::string& root)
    {
        namespace fs = std::filesystem;
        std::vector<std::string> files;
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(root)) {
            if (e.is_directory())
                m_folders.insert(fs::relative(e.path(), root).generic_string());
            const std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp"))
                continue;
            const std::string rel = fs::relative(e.path(), root).generic_string();
            const std::string name = e.path().filename().string();
            if (!m_byName.emplace(name, rel).second)
                m_duplicates.push_back(rel);
            files.push_back(rel);
        }
        std::sort(files.begin(), files.end());
        const std::regex line(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
        for (const std::string& rel : files) {
            std::ifstream in(fs::path(root) / rel);
            std::string text;
            while (std::getline(in, text)) {
                std::smatch m;
                if (!std::regex_search(text, m, line))
                    continue;
                const auto found = m_byName.find(fs::path(m[1].str()).filename().string());
                if (found == m_byName.end() || found->second == rel)
                    continue;
                m_includes.push_back({rel, found->second, folderOf(rel), folderOf(found->second)});
            }
        }
    }

    // Every include of a file of the tree by another file of the tree.
    const std::vector<TreeInclude>& includes() const { return m_includes; }
    // Every folder below the root ("" is not listed).
    const std::set<std::string>& folders() const { return m_folders; }
    // Files whose name another file of the tree has already.
    const std::vector<std::string>& duplicateNames() const { return m_duplicates; }

    static std::string folderOf(const std::string& rel)
    {
        const size_t slash = rel.rfind('/');
        return slash == std::string::npos ? std::string() : rel.substr(0, slash);
    }

  private:
    std::map<std::string, std::string> m_byName;
    std::set<std::string> m_folders;
    std::vector<std::string> m_duplicates;
    std::vector<TreeInclude> m_includes;
};

// Floors of folders, lowest first; folders of one floor do not include each
// other. `allowed` lists the pairs (from, to) that run upward by design.
struct FolderFloors {
    std::vector<std::vector<std::string>> floors;
    std::set<std::pair<std::string, std::string>> allowed;

    int floorOf(const std::string& folder) const
    {
        for (size_t i = 0; i < floors.size(); ++i) {
            if (std::find(floors[i].begin(), floors[i].end(), folder) != floors[i].end())
                return int(i);
        }
        return -1;
    }

    // Folders of the tree that holds sources but no floor.
    std::vector<std::string> unplaced(const SourceTree& tree) const
    {
        std::set<std::string> withSources;
        for (const TreeInclude& inc : tree.includes())
            withSources.insert(inc.folder);
        for (const std::string& f : tree.folders())
            withSources.insert(f);
        std::vector<std::string> out;
        for (const std::string& f : withSources) {
            if (floorOf(f) < 0)
                out.push_back(f.empty() ? "(root)" : f);
        }
        return out;
    }

    // One line per include that reaches a folder on its own floor or above.
    std::vector<std::string> upward(const SourceTree& tree) const
    {
        std::vector<std::string> out;
        for (const TreeInclude& inc : tree.includes()) {
            if (inc.folder == inc.headerFolder || allowed.count({inc.folder, inc.headerFolder}))
                continue;
            const int from = floorOf(inc.folder);
            const int to = floorOf(inc.headerFolder);
            if (from >= 0 && to >= 0 && to >= from)
                out.push_back(inc.file + " includes " + inc.header);
        }
        return out;
    }
};

// Loops of includes between the files of a tree, a header and its source
// taken as one unit (named by its path without extension); each loop as its
// units, sorted.
inline std::vector<std::vector<std::string>> includeLoops(const SourceTree& tree)
{
    auto unit = [](const std::string& rel) { return rel.substr(0, rel.rfind('.')); };
    std::map<std::string, std::set<std::string>> edges;
    for (const TreeInclude& inc : tree.includes()) {
        if (unit(inc.file) != unit(inc.header))
            edges[unit(inc.file)].insert(unit(inc.header));
    }
    // Tarjan's strongly connected components.
    std::map<std::string, int> index, low;
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    std::vector<std::vector<std::string>> loops;
    int next = 0;
    std::function<void(const std::string&)> visit = [&](const std::string& v) {
        index[v] = low[v] = next++;
        stack.push_back(v);
        onStack.insert(v);
        for (const std::string& w : edges[v]) {
            if (!index.count(w)) {
                visit(w);
                low[v] = std::min(low[v], low[w]);
            } else if (onStack.count(w)) {
                low[v] = std::min(low[v], index[w]);
            }
        }
        if (low[v] != index[v])
            return;
        std::vector<std::string> component;
        std::string w;
        do {
            w = stack.back();
            stack.pop_back();
            onStack.erase(w);
            component.push_back(w);
        } while (w != v);
        if (component.size() > 1) {
            std::sort(component.begin(), component.end());
            loops.push_back(component);
        }
    };
    std::vector<std::string> units;
    for (const auto& e : edges)
        units.push_back(e.first);
    for (const std::string& u : units) {
        if (!index.count(u))
            visit(u);
    }
    return loops;
}

} // namespace testkit
