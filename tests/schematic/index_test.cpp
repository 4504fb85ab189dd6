/*
 * Checks the balanced trees of cnodes and the two-level index built on them. Both draw nodes from
 * the sheet's pool, so its count of nodes in use shows whether a removal gave everything back. The
 * trees are compared with a std::map under random changes, while the index is checked for refused
 * keys, the order of its walks and removal by the visitor. Damage and misuse are reported through
 * the host, the machine's output or a jump out of the call.
 */
#include "foundation/support/core/errors.h"
#include "schematic/drawing.h"

#include <map>
#include <random>

namespace quastell::schematic {
namespace {

using testing::ElementsAre;

class Trees : public Drawing {
protected:
    // Inserts in the order given, which determines the shape. The keys must differ, as the result
    // of an insertion is not looked at and a refused node would stay in use.
    cnode* tree_of(std::initializer_list<std::int16_t> keys) {
        cnode* root = nullptr;
        for (const std::int16_t key : keys)
            nodes.cnode_insert(root, nodes.cnode_new(key, nullptr));
        return root;
    }

    // All keys share one item, so tests that use several keys tell them apart by key alone.
    void enter(std::initializer_list<IndexKey> keys) {
        for (const IndexKey key : keys)
            ASSERT_TRUE(index.enter2d(key, &item));
    }

    CnodePool& nodes = sheet.cnodes;
    Index2d index{nodes, host};
    int item = 0;
};

// Returns the height while checking on the way up that each stored balance is the right height
// minus the left one and lies between -1 and 1.
int checked_height(const cnode* node) {
    if (!node)
        return 0;
    const int left = checked_height(node->left);
    const int right = checked_height(node->right);
    EXPECT_EQ(node->balance, right - left);
    EXPECT_LE(std::abs(right - left), 1);
    return 1 + std::max(left, right);
}

TEST_F(Trees, StayBalancedAndAgreeWithAMapThroughRandomChanges) {
    // The fixed seed makes a failure repeatable, and the loop ends at the first failing step.
    std::mt19937 random(1);
    std::array<char, 200> payloads{};
    std::map<int, void*> model;
    cnode* root = nullptr;
    for (int step = 0; step < 3000 && !HasFailure(); ++step) {
        const auto key = static_cast<std::int16_t>(random() % payloads.size());
        if (random() % 2 == 0) {
            cnode& node = nodes.cnode_new(key, &payloads[key]);
            const bool inserted = nodes.cnode_insert(root, node).cnode_inserted;
            // A duplicate key is refused by both sides and keeps its first payload. The refused
            // node still belongs to the caller, who has to give it back.
            EXPECT_EQ(inserted, model.emplace(key, &payloads[key]).second);
            if (!inserted)
                nodes.cnode_free(node);
        } else {
            EXPECT_EQ(nodes.cnode_delete(root, key), model.erase(key) ? &payloads[key] : nullptr);
        }
        checked_height(root);
        const auto payload_of = [](const cnode* node) { return node ? node->payload : nullptr; };
        const auto above = model.lower_bound(key);
        // upper_bound gives the first key above the wanted one. Reversed, it refers to the element
        // before that, the largest key not above it.
        const auto below = std::make_reverse_iterator(model.upper_bound(key));
        EXPECT_EQ(payload_of(cnode_ceiling(root, key)), above == model.end() ? nullptr : above->second);
        EXPECT_EQ(payload_of(cnode_floor(root, key)), below == model.rend() ? nullptr : below->second);
    }
    EXPECT_EQ(nodes.in_use(), std::ssize(model));
    nodes.cnode_free_tree(root);
    EXPECT_EQ(nodes.in_use(), 0);
}

TEST_F(Trees, FloorAndCeilingReachBeyondTheKeyLimitOnlyWhenAsked) {
    cnode* const root = tree_of({-32500, 32500});
    // Both neighbours of 0 exist but lie past the default limit, so they count as absent. An exact
    // hit is still found, and the third argument widens the limit.
    EXPECT_EQ(cnode_floor(root, 0), nullptr);
    EXPECT_EQ(cnode_ceiling(root, 0), nullptr);
    EXPECT_NE(cnode_floor(root, -32500), nullptr);
    EXPECT_NE(cnode_ceiling(root, 0, 32767), nullptr);
}

TEST_F(Trees, AWalkStopsOrLeavesOutASubtree) {
    // This order builds 4 over 2 and 6 over the odd keys without any rotation.
    cnode* const root = tree_of({4, 2, 6, 1, 3, 5, 7});
    const auto visited = [&](auto walk, int key, WalkStep answer) {
        std::string keys;
        walk(root, [&](cnode& node) {
            keys += std::to_string(node.key);
            return node.key == key ? answer : WalkStep::go_on;
        });
        return keys;
    };
    EXPECT_EQ(visited(cnode_walk, 2, WalkStep::stop), "12");
    // By the time 2 is visited, 1 has been too, so skipping leaves out just 3. Walking back,
    // skipping at 6 leaves out 5 in the same way.
    EXPECT_EQ(visited(cnode_walk, 2, WalkStep::skip_subtree), "124567");
    EXPECT_EQ(visited(cnode_walk_back, 6, WalkStep::skip_subtree), "764321");
}

TEST_F(Trees, ADamagedTreeAndAMissingPoolAreReported) {
    // This node claims a taller right side but has no right child, and top has none either.
    // Neither tilt can be carried out, so each reports and returns the root unchanged.
    cnode leaning{.balance = 1};
    cnode top{.left = &leaning};
    EXPECT_EQ(nodes.tilt_left(&top), &top);
    EXPECT_EQ(nodes.tilt_right(&top), &top);
    EXPECT_EQ(host.messages, "tilt_left -1-\ntilt_right -2-\n");

    nodes.cnode_exit();
    // With the pool closed, cnode_new does not return. It jumps out to SYPUSHJMP, which yields the
    // code 501.
    EXPECT_EQ(SYPUSHJMP([&] { nodes.cnode_new(0, nullptr); }), 501);
    EXPECT_THAT(machine.output(), testing::HasSubstr("CNODE MEMORY HANDLER NOT INITIALIZED"));
}

TEST_F(Trees, TheIndexKeepsTheFirstItemOfAPairAndNoEmptyColumn) {
    int other = 0;
    enter({{1, 2}});
    EXPECT_FALSE(index.enter2d({1, 2}, &other));
    // Cut to 16 bits, this column would be 1 and the item would land in the wrong place, so the
    // key is refused.
    EXPECT_FALSE(index.enter2d({1 + 65536, 3}, &other));
    EXPECT_EQ(index.find2d({1, 2}), &item);
    EXPECT_EQ(index.remove2d({1, 3}), nullptr);
    EXPECT_EQ(index.remove2d({1, 2}), &item);
    // Removing the last item of a column has to free the column's own node as well.
    EXPECT_EQ(nodes.in_use(), 0);
}

TEST_F(Trees, WalksMeanderAndRangesDescendWhileTheVisitorRemoves) {
    enter({{1, 1}, {1, 2}, {2, 1}, {2, 2}, {2, 3}, {32767, -32768}});
    std::vector<IndexKey> keys;
    // Column 1 is walked upwards, column 2 downwards and the next upwards again. The last key
    // shows that the extreme 16-bit values are allowed.
    index.walk2d({.alternate = true}, [&](IndexKey key, void*) { return keys.push_back(key), true; });
    EXPECT_THAT(keys, ElementsAre(IndexKey{1, 1}, IndexKey{1, 2}, IndexKey{2, 3}, IndexKey{2, 2}, IndexKey{2, 1},
                                  IndexKey{32767, -32768}));
    keys.clear();
    // The first pair limits the columns and the second the rows, so (2, 3) stays out. Columns come
    // in descending order and rows ascending. After (1, 1) the visitor asks for the next column,
    // which leaves out (1, 2).
    EXPECT_TRUE(index.range2d({1, 2}, {1, 2}, [&](IndexKey key, void*) {
        keys.push_back(key);
        index.remove2d(key);
        return key.column == 1 ? RangeStep::next_column : RangeStep::go_on;
    }));
    EXPECT_THAT(keys, ElementsAre(IndexKey{2, 1}, IndexKey{2, 2}, IndexKey{1, 1}));
}

TEST_F(Trees, ABreakEndsAWalkAtTheTwentyFifthColumn) {
    for (int column = 0; column < 30; ++column)
        enter({{column, 0}});
    host.breaks = true;
    int visited = 0;
    EXPECT_FALSE(index.walk2d({.check_break = true}, [&](IndexKey, void*) { return ++visited, true; }));
    // The question comes before the 25th column is visited, so 24 columns of one item each have
    // been seen.
    EXPECT_EQ(visited, 24);
}

} // namespace
} // namespace quastell::schematic
