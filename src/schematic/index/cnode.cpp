#include "schematic/index/cnode.h"

#include "foundation/support/core/errors.h"
#include "foundation/support/core/integers.h"
#include "foundation/support/video/standard_output.h"
#include "schematic/model/host.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace quastell::schematic {
namespace {

constexpr int budget_per_node = 16;

using Branch = cnode* cnode::*;

WalkStep walk(cnode* node, Branch first, Branch last, FunctionRef<WalkStep(cnode&)> visit) {
    if (!node)
        return WalkStep::go_on;
    if (walk(node->*first, first, last, visit) == WalkStep::stop)
        return WalkStep::stop;
    const WalkStep step = visit(*node);
    return step == WalkStep::go_on ? walk(node->*last, first, last, visit) : step;
}

void lean(cnode& node, int change) {
    node.balance = wrap16(node.balance + change);
}

} // namespace

cnode* cnode_find(cnode* root, int key) {
    while (root && root->key != key)
        root = key < root->key ? root->left : root->right;
    return root;
}

cnode* cnode_floor(cnode* root, int key, int lowest) {
    cnode* below = nullptr;
    while (root && root->key != key) {
        if (root->key < key && root->key >= lowest)
            below = root;
        root = key < root->key ? root->left : root->right;
    }
    return root ? root : below;
}

cnode* cnode_ceiling(cnode* root, int key, int highest) {
    cnode* above = nullptr;
    while (root && root->key != key) {
        if (root->key > key && root->key <= highest)
            above = root;
        root = key < root->key ? root->left : root->right;
    }
    return root ? root : above;
}

WalkStep cnode_walk(cnode* root, FunctionRef<WalkStep(cnode&)> visit) {
    return walk(root, &cnode::left, &cnode::right, visit);
}

WalkStep cnode_walk_back(cnode* root, FunctionRef<WalkStep(cnode&)> visit) {
    return walk(root, &cnode::right, &cnode::left, visit);
}

void CnodePool::cnode_init(int block_budget) {
    nodes_.emplace(std::clamp(block_budget / budget_per_node, 1, max_records_per_block));
}

cnode& CnodePool::cnode_new(std::int16_t key, void* payload) {
    if (!nodes_) {
        VDSPSSTD("CNODE MEMORY HANDLER NOT INITIALIZED");
        SYLONGJMP(error_no_cnode_pool);
    }
    return *nodes_->create(cnode{.payload = payload, .key = key});
}

void CnodePool::cnode_free(cnode& node) {
    if (nodes_)
        nodes_->destroy(&node);
}

Insertion CnodePool::cnode_insert(cnode*& root, cnode& node) {
    cnode* holder = &node;
    insert(root, node, holder);
    return {holder == &node, *holder};
}

void* CnodePool::cnode_delete(cnode*& root, int key) {
    cnode* detached = nullptr;
    detach(root, key, detached);
    if (!detached)
        return nullptr;
    void* const payload = detached->payload;
    cnode_free(*detached);
    return payload;
}

void CnodePool::cnode_release(cnode& node, PayloadRelease release) {
    if (node.payload)
        release(node.payload);
    cnode_free(node);
}

void CnodePool::cnode_release_tree(cnode*& root, PayloadRelease release) {
    if (cnode* const node = std::exchange(root, nullptr)) {
        cnode_release_tree(node->left, release);
        cnode_release_tree(node->right, release);
        cnode_release(*node, release);
    }
}

void CnodePool::cnode_free_tree(cnode*& root) {
    cnode_release_tree(root, [](void*) {});
}

/// One rotation and its mirror image.
struct CnodePool::Tilt {
    Branch high;
    Branch low;
    /// The sign of a balance that leans to the high side.
    int sign;
    std::string_view no_child;
    std::string_view no_grandchild;
};

cnode* CnodePool::tilt_left(cnode* node) {
    return tilt(node, {&cnode::right, &cnode::left, +1, "tilt_left -1-", "tilt_left -2-"});
}

cnode* CnodePool::tilt_right(cnode* node) {
    return tilt(node, {&cnode::left, &cnode::right, -1, "tilt_right -1-", "tilt_right -2-"});
}

cnode* CnodePool::tilt(cnode* node, const Tilt& way) {
    cnode* const child = node->*way.high;
    if (!child) {
        host_.show_message(way.no_child);
        return node;
    }
    if (const int child_lean = child->balance * way.sign; child_lean >= 0) {
        node->*way.high = std::exchange(child->*way.low, node);
        lean(*node, -way.sign * (child_lean > 0 ? 2 : 1));
        lean(*child, -way.sign);
        return child;
    }
    cnode* const inner = child->*way.low;
    if (!inner) {
        host_.show_message(way.no_grandchild);
        return node;
    }
    node->*way.high = std::exchange(inner->*way.low, node);
    child->*way.low = std::exchange(inner->*way.high, child);
    const int inner_lean = inner->balance * way.sign;
    lean(*node, -way.sign * (inner_lean > 0 ? 3 : 2));
    lean(*child, way.sign * (inner_lean >= 0 ? 1 : 2));
    inner->balance = 0;
    return inner;
}

/// Tells whether the subtree had to be tilted.
bool CnodePool::rebalance(cnode*& root) {
    if (root->balance >= -1 && root->balance <= 1)
        return false;
    root = root->balance > 0 ? tilt_left(root) : tilt_right(root);
    return true;
}

/// Tells whether the subtree grew.
bool CnodePool::insert(cnode*& root, cnode& node, cnode*& holder) {
    if (!root) {
        node.left = node.right = nullptr;
        node.balance = 0;
        root = &node;
        return true;
    }
    if (node.key == root->key) {
        holder = root;
        return false;
    }
    const bool to_left = node.key < root->key;
    if (!insert(to_left ? root->left : root->right, node, holder))
        return false;
    lean(*root, to_left ? -1 : +1);
    return !rebalance(root) && root->balance != 0;
}

/// This and the next two tell whether the subtree shrank.
bool CnodePool::detach(cnode*& root, int key, cnode*& detached) {
    if (!root)
        return false;
    if (key < root->key)
        return detach(root->left, key, detached) && after_shrinking(root, +1);
    if (key > root->key)
        return detach(root->right, key, detached) && after_shrinking(root, -1);
    detached = root;
    if (!root->left || !root->right) {
        root = root->left ? root->left : root->right;
        return true;
    }
    cnode* successor = nullptr;
    const bool right_shrank = detach_smallest(root->right, successor);
    successor->left = root->left;
    successor->right = root->right;
    successor->balance = root->balance;
    root = successor;
    return right_shrank && after_shrinking(root, -1);
}

bool CnodePool::detach_smallest(cnode*& root, cnode*& detached) {
    if (root->left)
        return detach_smallest(root->left, detached) && after_shrinking(root, +1);
    detached = std::exchange(root, root->right);
    return true;
}

bool CnodePool::after_shrinking(cnode*& root, int change) {
    lean(*root, change);
    rebalance(root);
    return root->balance == 0;
}

} // namespace quastell::schematic
