#pragma once

// The relationships of a 3MF package against the parts it stores. Other
// writers leave relationships to parts they never stored (a thumbnail, an
// attachment), and lib3mf 1.8 refuses the whole package for one of them. The
// package is then read from a copy made in memory whose relationship parts
// lack such relationships; every other part is copied as it is stored,
// without being unpacked.

#include <QString>

#include <string>
#include <utility>
#include <vector>

namespace graph {

class _3mfRelations {
public:
    using Parts = std::vector<std::pair<std::string, std::string>>;

    static constexpr const char* kModelType = "http://schemas.microsoft.com/3dmanufacturing/2013/01/3dmodel";

    // `entries`: the archive's entry names; `relationshipParts`: (entry name,
    // contents) of every relationship part ("_rels/*.rels" in any folder).
    void analyse(const std::vector<std::string>& entries, const Parts& relationshipParts);

    // The model part the root relationships name ("/3D/3dmodel.model"),
    // empty when they name none; whether the archive lacks it.
    const std::string& modelPart() const { return m_modelPart; }
    bool modelPartMissing() const { return m_modelMissing; }
    // The targets of the relationships that name parts the archive lacks
    // (the model part aside), and the relationship parts rewritten without
    // them: (entry name, new contents).
    const std::vector<std::string>& dropped() const { return m_dropped; }
    const Parts& rewritten() const { return m_rewritten; }

    // The package at `path` with the rewritten relationship parts put in,
    // into `out`. False with libzip's message in `error` when it cannot be made.
    bool copyPackage(const QString& path, std::vector<unsigned char>& out, std::string& error) const;

    // A relationship's target as the part name it points at, from the part
    // whose relationships name it ("" for the package root): without the
    // leading slash, "." and ".." resolved. Empty when it leaves the package.
    static std::string resolve(const std::string& source, const std::string& target);
    // Whether an entry name belongs to a relationship part.
    static bool isRelationshipPart(const std::string& entry);

private:
    std::string m_modelPart;
    bool m_modelMissing = false;
    std::vector<std::string> m_dropped;
    Parts m_rewritten;
};

} // namespace graph
