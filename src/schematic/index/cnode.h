// Height-balanced (AVL) search trees with 16-bit keys. A tree is its root pointer, null when it is empty.
// No tree is deeper than 24 levels, so the recursion here is bounded.
#pragma once

#include "foundation/app/pool.h"
#include "foundation/support/core/function_ref.h"

#include <cstdint>
#include <optional>

namespace quastell::schematic {

class Host;

struct cnode {
    void* payload = nullptr;
    cnode* left = nullptr;
    cnode* right = nullptr;
    std::int16_t key = 0;
    /// The height of the right subtree less that of the left.
    std::int16_t balance = 0;
};

cnode* cnode_find(cnode* root, int key);

inline constexpr int cnode_key_limit = 32000;

/// The node with the key, else the nearest below it down to `lowest`, or the nearest above it up to `highest`.
cnode* cnode_floor(cnode* root, int key, int lowest = -cnode_key_limit);
cnode* cnode_ceiling(cnode* root, int key, int highest = cnode_key_limit);

enum class WalkStep {
    stop = 0,
    go_on = 1,
    skip_subtree = 2, ///< leaves out the nodes below this one that the walk has not reached yet
};

/// In ascending and in descending order. The result is the last answer, `go_on` for an empty tree.
WalkStep cnode_walk(cnode* root, FunctionRef<WalkStep(cnode&)> visit);
WalkStep cnode_walk_back(cnode* root, FunctionRef<WalkStep(cnode&)> visit);

/// Raised when a node is wanted while there is no pool.
inline constexpr int error_no_cnode_pool = 501;

struct Insertion {
    /// False when the key was taken.
    bool cnode_inserted;
    /// The node that has the key, old or new.
    cnode& cnode_found;
};

using PayloadRelease = FunctionRef<void(void* payload)>;

/// The nodes of all trees of a sheet, and the operations that change a tree. A payload never leaves its node.
class CnodePool {
public:
    explicit CnodePool(Host& host, int block_budget = 1024) : host_(host) { cnode_init(block_budget); }

    /// Makes the pool, with one node a block for every 16 of the budget, and deletes it with all its nodes.
    void cnode_init(int block_budget);
    void cnode_exit() { nodes_.reset(); }
    int in_use() const { return nodes_ ? nodes_->in_use() : 0; }

    cnode& cnode_new(std::int16_t key, void* payload);
    void cnode_free(cnode& node);

    /// The caller still owns a node that was not inserted.
    Insertion cnode_insert(cnode*& root, cnode& node);

    /// Frees the node with the key and gives its payload; null when there is no such node.
    void* cnode_delete(cnode*& root, int key);

    /// Frees the node, or every node of the tree, and hands each payload that is not null to `release`.
    void cnode_release(cnode& node, PayloadRelease release);
    void cnode_release_tree(cnode*& root, PayloadRelease release);
    void cnode_free_tree(cnode*& root);

    /// Rebalance a subtree whose right, or left, side is two levels higher, and give its new root.
    cnode* tilt_left(cnode* node);
    cnode* tilt_right(cnode* node);

private:
    struct Tilt;

    cnode* tilt(cnode* node, const Tilt& way);
    bool rebalance(cnode*& root);
    bool insert(cnode*& root, cnode& node, cnode*& holder);
    bool detach(cnode*& root, int key, cnode*& detached);
    bool detach_smallest(cnode*& root, cnode*& detached);
    bool after_shrinking(cnode*& root, int change);

    Host& host_;
    std::optional<Pool<cnode>> nodes_;
};

} // namespace quastell::schematic
