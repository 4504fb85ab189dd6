/*
 * Tests the pools that count geometry records, the handles that own them, and lists of points. The
 * counts are read from the report that the pools print to a scripted machine. Handles are created,
 * freed, reassigned and kept past the end of the pools, and point lists are edited through
 * references to their nodes.
 */
#include "foundation/geom/point_list.h"
#include "foundation/geom/pools.h"
#include "foundation/support/core/errors.h"
#include "model.h"
#include "platform/scripted/scripted_machine.h"

#include <gmock/gmock.h>

namespace quastell {
namespace {

using testing::HasSubstr;
using Points = std::vector<Point>;

class GeometryPools : public testing::Test {
protected:
    // Clears the output first, so that the text returned is the latest report alone.
    std::string stats() {
        machine.clear_output();
        geo_stats();
        return machine.output();
    }

    platform::ScriptedMachine machine;
};

TEST_F(GeometryPools, CountTheirRecordsUntilTheHandlesGo) {
    // The report before any record exists is the measure for the one after the block.
    const std::string unused = stats();
    {
        const PooledLine lines[] = {gline_new({5, 5}, {1, 1}), gline_new({}, {})};
        const PooledArc arc = garc_new({}, 5, no_turn, quarter_turn);
        PooledBox box = gbox_new({9, 0}, {0, 9});
        const PooledCircle circle{Circle{{}, 5}};
        const PooledPolygon polygon = gpoly_alloc();
        const PointList points = PointList::point_list_from_array(Points(200));
        // The list holds its own copy of the polygon, yet it counts as one list and the number of
        // polygons stays 1.
        const PooledPolygonList area{poly_list{*polygon}};
        EXPECT_EQ(lines[0]->first(), (Point{1, 1}));
        EXPECT_TRUE(box->contains(arc->box()));
        // An explicit free lowers the count at once, before the handle goes out of scope.
        gbox_free(box);
        // Starting the pools again must not reset the counts of living records.
        geo_init();
        EXPECT_EQ(stats(), "LINE        2\nARC         1\nBOX         0\nCIRCLE      1\nPOLYGON     1\n"
                           "LINK POINTS 200\nPOLY_LIST   1\n");
    }
    EXPECT_EQ(stats(), unused);
}

// Handles keep their records readable after the end. Counting starts afresh with the next new
// record: the new line is counted, the 1 point from before is not.
TEST_F(GeometryPools, HandlesOutliveTheEndOfThePools) {
    PooledLine line = gline_new({1, 2}, {3, 4});
    const PointList points = PointList::point_list_from_array(Points{{7, 8}});
    geo_exit();
    EXPECT_EQ(line->second(), (Point{3, 4}));
    EXPECT_EQ(*points.begin(), (Point{7, 8}));
    line = gline_new({}, {});
    EXPECT_THAT(stats(), testing::AllOf(HasSubstr("LINE        1\n"), HasSubstr("LINK POINTS 0\n")));
}

// Freeing empties the handle, so both a second free and an access through it raise the error
// instead of touching a dead record.
TEST_F(GeometryPools, AFreedFigureIsABadObject) {
    PooledLine line = gline_new({}, {});
    gline_free(line);
    EXPECT_EQ(catch_raised([&] { gline_free(line); }), error_bad_object);
    EXPECT_EQ(catch_raised([&] { gline_set(*line, {}, {}); }), error_bad_object);
    EXPECT_THAT(machine.output(), testing::AllOf(HasSubstr("Bad object"), HasSubstr("glinehdl")));
}

TEST_F(GeometryPools, PointListsAreEditedInPlace) {
    PointList list;
    EXPECT_EQ(list.point_last(), nullptr);
    link_point& head = list.point_append({1, 0});
    list.point_append({3, 0});
    list.point_insert(&head, {2, 0});
    // Inserting after the last node, and then removing that node, must move the end of the list,
    // or the next append would go astray.
    list.point_insert(list.point_last(), {4, 0});
    list.point_remove(*list.point_last());
    list.point_append({5, 0});
    // A node that is not in the list is ignored.
    list.point_remove(link_point{});
    EXPECT_EQ(list.point_list_to_array(), (Points{{1, 0}, {2, 0}, {3, 0}, {5, 0}}));

    list.point_walk([&](link_point& node) {
        // Decided before the removal, because the node is gone afterwards. The walk has to survive
        // this: it removes 1 and goes on, removes 2 and stops, leaving 3 and 5.
        const bool go_on = node.point.x < 2;
        list.point_remove(node);
        return go_on;
    });
    list.point_append({5, 0});
    EXPECT_EQ(gpoly_from_list(list).points, (Points{{3, 0}, {5, 0}}));
}

TEST_F(GeometryPools, AnAssignedPointListHasJustTheNodesOfItsSource) {
    const Points three{{1, 1}, {2, 2}, {3, 3}};
    const PointList source = PointList::point_list_from_array(three);
    PointList list;
    // Assigning to lists that are empty, shorter and longer than the source means adding nodes or
    // giving some back. The total of 6 is three in the source and three in the target.
    for (const std::size_t length : {0U, 2U, 5U}) {
        list = PointList::point_list_from_array(Points(length));
        list.point_list_assign(source);
        EXPECT_EQ(list.point_list_to_array(), three);
        EXPECT_EQ(list.point_last()->point, three.back());
        EXPECT_THAT(stats(), HasSubstr("LINK POINTS 6\n"));
    }
}

} // namespace
} // namespace quastell
