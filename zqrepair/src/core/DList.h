#pragma once

#include <cstdint>

namespace zqrepair {

struct Node {
    // Links itself between the two given nodes (either may be null).
    Node(void* element, Node* before, Node* after);
    // Unlinks itself from its neighbours; the element is left alone.
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    void* data;
    Node* prev;
    Node* next;
    // False for nodes that only share another list's element.
    bool owned = true;
};

// Doubly linked list of untyped element pointers that owns its elements:
// removing a node deletes its element with the list's deleter.
class DList {
public:
    using Deleter = void (*)(void*);
    using Compare = int (*)(const void*, const void*);

    explicit DList(Deleter deleter = nullptr);
    DList(void** elements, uint32_t n, Deleter deleter = nullptr);
    ~DList();
    DList(const DList&) = delete;
    DList& operator=(const DList&) = delete;

    Node* appendTail(void* e);
    Node* appendHead(void* e);
    Node* insertAfter(Node* node, void* e);
    // Places the other list's element pointers ahead of this list's first node;
    // the other list keeps deleting them.
    void appendList(const DList& other);
    uint32_t joinTailList(DList& other);
    Node* getNode(uint32_t i) const;
    Node* containsNode(void* e) const;
    Node* replaceNode(void* oldElement, void* newElement);
    void removeCell(Node* node);
    int removeNode(uint32_t i);
    int removeNode(void* e);
    void removeNodes();
    // As removeCell and removeNodes, but elements go back to the C allocator.
    void freeCell(Node* node);
    void freeNodes();
    void freeNode(void* e);
    // Take a node out of the list and hand it, with its element, to the caller.
    Node* popHead();
    Node* popTail();
    // Array of the elements from the C allocator (caller frees); null when empty.
    void** toArray() const;
    int sort(Compare compare);

    Node* head = nullptr;
    Node* tail = nullptr;
    uint32_t count = 0;

private:
    Node* unlink(Node* node);
    void destroyElement(Node* node, bool cFree);

    Deleter m_deleter;
};

} // namespace zqrepair
