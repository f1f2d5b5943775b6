#pragma once

// What the module exports: two C entry points and two object interfaces that
// hosts call through the objects' virtual tables, by slot number. The order
// of the virtual functions below is therefore the binary interface: never
// reorder, insert or remove one, and never give an interface a virtual
// destructor (it would take two slots). Objects are freed with release().

#include <cstddef>
#include <cstdint>

#define VODIZAVEDUZ_EXPORT __attribute__((visibility("default")))

namespace vodizaveduz {

// One face as IMesh::getFace hands it out. Hosts read the index pointer at
// offset 0 and the corner count at offset 64; the bytes between are unused.
struct FaceRecord {
    const uint32_t* indices;
    unsigned char unused[64 - sizeof(const uint32_t*)];
    uint32_t cornerCount;
};
static_assert(offsetof(FaceRecord, indices) == 0, "hosts read the indices at offset 0");
static_assert(offsetof(FaceRecord, cornerCount) == 64, "hosts read the corner count at offset 64");

// Operations of IBoolean::compute; difference is channel 0 minus channel 1.
enum Operation : unsigned { OperationUnion = 1, OperationIntersection = 2, OperationDifference = 3 };

// An indexed triangle mesh: an input channel or a result. Slots that hosts
// do not call are kept empty so that the others stay where hosts expect them.
class IMesh {
public:
    virtual void unusedSlot0() {}
    virtual void unusedSlot1() {}
    virtual void unusedSlot2() {}
    // Slot 3: replaces the positions with a copy of count x, y, z triples.
    virtual bool setVertices(const float* xyz, unsigned count) = 0;
    virtual void unusedSlot4() {}
    virtual void unusedSlot5() {}
    virtual void unusedSlot6() {}
    // Slot 7: drops the faces and makes room for count new ones.
    virtual bool setFaceCount(unsigned count) = 0;
    // Slot 8: appends one face; only triangles (corners == 3) are taken, any
    // other face marks the mesh unusable until the next setFaceCount.
    virtual bool addFace(unsigned corners, const uint32_t* indices) = 0;
    virtual void unusedSlot9() {}
    virtual void unusedSlot10() {}
    virtual void unusedSlot11() {}
    virtual void unusedSlot12() {}
    virtual void unusedSlot13() {}
    virtual void unusedSlot14() {}
    virtual void unusedSlot15() {}
    virtual void unusedSlot16() {}
    // Slot 17: the positions (count x, y, z triples), valid until the mesh
    // changes.
    virtual bool getVertices(const float** xyz, unsigned* count) const = 0;
    virtual void unusedSlot18() {}
    virtual void unusedSlot19() {}
    virtual void unusedSlot20() {}
    // Slot 21: false, record untouched, when face is out of range; the
    // indices stay valid until the mesh changes.
    virtual bool getFace(unsigned face, FaceRecord* record) const = 0;
    // Slot 22.
    virtual unsigned faceCount() const = 0;

protected:
    ~IMesh() = default;
};

// One boolean operation on two input channels. Inputs stay as they are
// after compute, so one object can compute several operations in turn.
class IBoolean {
public:
    virtual void unusedSlot0() {}
    // Slot 1: the input mesh of channel 0 or 1, null for any other channel.
    // No option bits are defined; flags is ignored.
    virtual IMesh* input(unsigned channel, unsigned flags) = 0;
    // Slot 2: runs an Operation on the two channels. False when an input is
    // not a closed, self-intersection-free triangle mesh, when the operation
    // is unknown or when it fails; an empty channel is the empty solid. No
    // option bits are defined; flags is ignored.
    virtual bool compute(unsigned operation, unsigned flags) = 0;
    virtual void unusedSlot3() {}
    // Slot 4: the result of the last successful compute, null otherwise.
    virtual IMesh* result() = 0;
    virtual void unusedSlot5() {}
    virtual void unusedSlot6() {}
    virtual void unusedSlot7() {}
    // Slot 8: empties both channels and drops the result.
    virtual void reset() = 0;
    // Slot 9: frees the object.
    virtual void release() = 0;

protected:
    ~IBoolean() = default;
};

} // namespace vodizaveduz

extern "C" {
// A new boolean object, or null when memory runs out.
VODIZAVEDUZ_EXPORT vodizaveduz::IBoolean* ivCreateBoolean();
// Called once by the host before it closes the module.
VODIZAVEDUZ_EXPORT void iv3dDone();
}
