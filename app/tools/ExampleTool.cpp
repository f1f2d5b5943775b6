// Writes the example models of the Examples menu at build time.
//
//   app_example_tool <output folder>
//
// Each example is a shape of the mesh library, standing on z = 0, written as
// a binary STL file; the pieces of the "Parts" sub-folder show that the menu
// follows folders.

#include <cstdio>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "Matrix4.h"
#include "STLParser.h"
#include "Simple3DObject.h"

using zqmesh::Matrix4;
using zqmesh::MeshList;
using zqmesh::MeshPtr;
using zqmesh::Simple3DObject;
using zqmesh::Vector3;

namespace {

struct Example {
    const char* path; // relative to the output folder
    MeshList parts;
};

MeshList placed(MeshPtr mesh, float dx = 0, float dy = 0, float dz = 0)
{
    return {{mesh, Matrix4::translation(Vector3(dx, dy, dz))}};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: app_example_tool <output folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const std::vector<Example> examples = {
        {"Cube.stl", placed(Simple3DObject::makeCube(20))},
        {"Cylinder.stl", placed(Simple3DObject::makeCylinder(10, 30, 64))},
        // The sphere's centre one radius up, so it touches the platform.
        {"Sphere.stl", placed(Simple3DObject::makeSphere(15, 64, 32), 0, 0, 15)},
        // A ring lying flat: its tube's radius up.
        {"Parts/Ring.stl", placed(Simple3DObject::makeTorus(15, 4, 32, 96), 0, 0, 4)},
        {"Parts/Pin.stl", placed(Simple3DObject::makeFrustum(3, 6, 25, 48, true, false))},
    };
    for (const Example& example : examples) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(example.path));
        if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
            std::fprintf(stderr, "%s: folder cannot be made\n", qPrintable(path));
            return 1;
        }
        zqmesh::STLParser writer;
        if (writer.saveMesh(QFile::encodeName(path).toStdString(), example.parts, true, nullptr) != 0) {
            std::fprintf(stderr, "%s: cannot be written\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
