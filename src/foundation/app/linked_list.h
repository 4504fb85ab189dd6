// Singly linked lists whose nodes have a pointer member `next`. The lists do not own their nodes.
#pragma once

#include <type_traits>

namespace quastell {

/// The node, from `node` on, that precedes `key`; a null key finds the last node.
template <class Node>
Node* list_find_link(Node* node, std::type_identity_t<const Node*> key) {
    while (node && node->next != key)
        node = node->next;
    return node;
}

template <class Node>
int list_count(const Node* first) {
    int count = 0;
    for (; first; first = first->next)
        ++count;
    return count;
}

/// Node `n`, counted from 0, or null when the list has no such node.
template <class Node>
Node* list_nth(Node* first, int n) {
    for (; first && n > 0; --n)
        first = first->next;
    return n == 0 ? first : nullptr;
}

/// Links `node` in behind all nodes for which `compare(listed, node) <= 0`, so equal nodes keep their arrival order.
template <class Node, class Compare>
void list_insert_sorted(Node*& head, Node& node, Compare compare) {
    Node** link = &head;
    while (*link && compare(**link, node) <= 0)
        link = &(*link)->next;
    node.next = *link;
    *link = &node;
}

} // namespace quastell
