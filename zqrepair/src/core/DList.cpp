/*
 * Keeps a doubly linked list of untyped element pointers. Each node carries an ownership flag that
 * decides whether removing the node also destroys its element, through the list's deleter or
 * through free(). Nodes link and unlink themselves from their neighbours in their constructor and
 * destructor. unlink() only fixes head, tail and count, so every removal pairs it with deleting
 * the node or with clearing its links by hand. Sorting orders the nodes themselves through a
 * thread-local comparator and then rebuilds the links.
 */
#include "DList.h"

#include <cstdlib>
#include <new>
#include <vector>

#include "RepairMath.h"

namespace zqrepair {

// Splices itself in by pointing its neighbours at itself, so the list only needs to fix its head
// and tail.
Node::Node(void* element, Node* before, Node* after) : data(element), prev(before), next(after)
{
    if (prev)
        prev->next = this;
    if (next)
        next->prev = this;
}

// Joins the two neighbours directly, which is how removeCell and freeCell close the gap that
// unlink leaves.
Node::~Node()
{
    if (prev)
        prev->next = next;
    if (next)
        next->prev = prev;
}

DList::DList(Deleter deleter) : m_deleter(deleter) {}

// Elements are appended in array order, and the list owns each one.
DList::DList(void** elements, uint32_t n, Deleter deleter) : m_deleter(deleter)
{
    for (uint32_t i = 0; i < n; ++i) appendTail(elements[i]);
}

DList::~DList() { removeNodes(); }

Node* DList::appendTail(void* e)
{
    Node* n = new Node(e, tail, nullptr);
    tail = n;
    if (!head)
        head = n;
    ++count;
    return n;
}

Node* DList::appendHead(void* e)
{
    Node* n = new Node(e, nullptr, head);
    head = n;
    if (!tail)
        tail = n;
    ++count;
    return n;
}

Node* DList::insertAfter(Node* node, void* e)
{
    if (!node)
        return appendHead(e);
    Node* n = new Node(e, node, node->next);
    // A node inserted after the tail becomes the new tail, and a null `node` inserts at the head.
    if (tail == node)
        tail = n;
    ++count;
    return n;
}

void DList::appendList(const DList& other)
{
    // A null-data list or a list added to itself is left as it is. Nodes added here are marked
    // unowned, so only `other` destroys their elements.
    if (&other == this || !other.head)
        return;
    // Copy first, then link: walking other while inserting into it would not end.
    std::vector<void*> elements;
    for (Node* n = other.head; n; n = n->next) elements.push_back(n->data);
    // Added in reverse through appendHead, so the elements keep other's order ahead of this list's
    // old first node.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) appendHead(*it)->owned = false;
}

uint32_t DList::joinTailList(DList& other)
{
    if (&other == this || !other.head)
        return 0;
    // Moves the nodes rather than copying them. They keep their owned flags, and their elements
    // are then destroyed with this list's deleter, not with other's.
    uint32_t moved = other.count;
    if (tail) {
        tail->next = other.head;
        other.head->prev = tail;
    } else {
        head = other.head;
    }
    tail = other.tail;
    count += moved;
    // `other` is left empty, so its destructor does not touch the moved nodes.
    other.head = other.tail = nullptr;
    other.count = 0;
    return moved;
}

Node* DList::getNode(uint32_t i) const
{
    // Walks from the head in i steps. Indices are 0-based, and an index at or past count gives
    // null.
    if (i >= count)
        return nullptr;
    Node* n = head;
    while (i-- > 0 && n) n = n->next;
    return n;
}

Node* DList::containsNode(void* e) const
{
    for (Node* n = head; n; n = n->next)
        if (n->data == e)
            return n;
    return nullptr;
}

Node* DList::replaceNode(void* oldElement, void* newElement)
{
    Node* n = containsNode(oldElement);
    // When the old element is not present, the new one is appended at the tail instead.
    if (!n)
        return appendTail(newElement);
    n->data = newElement;
    n->owned = true;
    return n;
}

// Leaves the neighbours' links alone. Callers must delete the node, whose destructor joins the
// neighbours, or clear the links themselves.
Node* DList::unlink(Node* node)
{
    if (head == node)
        head = node->next;
    if (tail == node)
        tail = node->prev;
    --count;
    return node;
}

void DList::destroyElement(Node* node, bool cFree)
{
    // Unowned nodes and null elements are skipped. Without a deleter and without cFree, the
    // element is left alone.
    if (!node->owned || !node->data)
        return;
    if (cFree)
        std::free(node->data);
    else if (m_deleter)
        m_deleter(node->data);
}

void DList::removeCell(Node* node)
{
    if (!node)
        return;
    unlink(node);
    destroyElement(node, false);
    delete node;
}

int DList::removeNode(uint32_t i)
{
    Node* n = getNode(i);
    if (!n)
        return 0;
    removeCell(n);
    return 1;
}

int DList::removeNode(void* e)
{
    // Returns the 1-based position of the first match, or 0 when the element is not present.
    int pos = 1;
    for (Node* n = head; n; n = n->next, ++pos)
        if (n->data == e) {
            removeCell(n);
            return pos;
        }
    return 0;
}

void DList::removeNodes()
{
    while (head) removeCell(head);
}

void DList::freeCell(Node* node)
{
    if (!node)
        return;
    unlink(node);
    destroyElement(node, true);
    delete node;
}

void DList::freeNodes()
{
    while (head) freeCell(head);
}

void DList::freeNode(void* e)
{
    Node* n = containsNode(e);
    if (n) {
        // Cleared so that freeCell does not free `e` as well, since the free() below frees `e`
        // once whether or not it was in the list.
        n->owned = false;
        freeCell(n);
    }
    std::free(e);
}

Node* DList::popHead()
{
    Node* n = head;
    if (!n)
        return nullptr;
    unlink(n);
    // unlink() leaves the neighbour's back link on the popped node, so it is cleared here.
    if (n->next)
        n->next->prev = nullptr;
    n->prev = n->next = nullptr;
    return n;
}

Node* DList::popTail()
{
    Node* n = tail;
    if (!n)
        return nullptr;
    unlink(n);
    if (n->prev)
        n->prev->next = nullptr;
    n->prev = n->next = nullptr;
    return n;
}

void** DList::toArray() const
{
    // Null on an empty list or when malloc fails.
    if (count == 0)
        return nullptr;
    void** out = static_cast<void**>(std::malloc(sizeof(void*) * count));
    if (!out)
        return nullptr;
    uint32_t i = 0;
    for (Node* n = head; n; n = n->next) out[i++] = n->data;
    return out;
}

namespace {

// qsort-style comparators take no context, so the element comparator passes through this variable.
// It is per thread, and saved and restored around each sort, so concurrent and nested sorts do not
// clash.
thread_local DList::Compare t_compare = nullptr;

int compareNodes(const void* a, const void* b)
{
    return t_compare(static_cast<const Node*>(a)->data, static_cast<const Node*>(b)->data);
}

} // namespace

int DList::sort(Compare compare)
{
    if (count <= 1)
        return 0;
    void** nodes = static_cast<void**>(std::malloc(sizeof(void*) * count));
    // Returns 1 on allocation failure, and the list is left untouched.
    if (!nodes)
        return 1;
    uint32_t i = 0;
    for (Node* n = head; n; n = n->next) nodes[i++] = n;
    // Nodes are sorted by their elements, so each element keeps its owner flag.
    DList::Compare saved = t_compare;
    t_compare = compare;
    QSort::quickSort(nodes, int(count), compareNodes);
    t_compare = saved;
    // Rebuilds every link from the sorted array, so nothing from the old order stays, and then
    // resets head and tail to its ends.
    for (i = 0; i < count; ++i) {
        Node* n = static_cast<Node*>(nodes[i]);
        n->prev = i > 0 ? static_cast<Node*>(nodes[i - 1]) : nullptr;
        n->next = i + 1 < count ? static_cast<Node*>(nodes[i + 1]) : nullptr;
    }
    head = static_cast<Node*>(nodes[0]);
    tail = static_cast<Node*>(nodes[count - 1]);
    std::free(nodes);
    return 0;
}

} // namespace zqrepair
