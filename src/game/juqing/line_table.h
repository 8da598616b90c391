#pragma once
#include <string>
#include <vector>

namespace veskora {

// The story event a last node of the path calls for; the first row that matches wins.
struct NodeEventRow {
    int node;
    int event;
    int room = 0;  // only while the player is in this room; 0: anywhere
};
const std::vector<NodeEventRow>& nodeEventTable();

// The nodes appended to a whole path when an event the last node calls for starts.
struct SuccessorRow {
    std::vector<int> path;
    std::vector<int> appended;
    int event = -1;  // only when this event starts; -1: any
};
const std::vector<SuccessorRow>& successorTable();

// The thirteen endings: the row number indexes the profile's per-ending tables.
struct EndingRow {
    int node;          // the last node of a path that reaches it
    std::string name;
    int kind;          // 1 main line, 2 branch, 3 bad (node 100: the tutorial's)
    int bonus;         // score bonus; 0 where the ending has none
};
const std::vector<EndingRow>& endingTable();

}  // namespace veskora
