#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "game/juqing/line_table.h"

namespace veskora {

// The story line: the path of nodes taken, and the endings table. All class-wide.
class Line {
public:
    using Ending = EndingRow;

    static std::vector<int> arr;
    static std::vector<Ending> ending;

    static void init();  // rebuilds `ending`
    static int last();   // the last node, -1 on an empty path
    static void add(int node) { arr.push_back(node); }  // the path goes on to `node`
    static bool got(std::initializer_list<int> nodes);
    // Whether the last node calls for `event`; then appends the successors when `append`.
    static bool f(int event, bool append = true);
    // Appends the successors of the whole path; `event` matters only where a row names one.
    static void f_add(int event = -1);
    // The row whose node is the last node, -1 when none: then no ending was reached.
    static int endingIndex();
    // Its class, 0 when none.
    static int endingClass();

private:
    static int f_plot();  // the event the last node calls for, -1 for none
};

}  // namespace veskora
