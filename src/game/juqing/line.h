#pragma once
#include <initializer_list>
#include <string>
#include <vector>

namespace veskora {

// The story line: the path of nodes taken, and the endings table. All class-wide.
class Line {
public:
    struct Ending {
        int node;
        std::string name;
        int kind;   // 1 main line, 2 branch, 3 bad (node 100: the tutorial's)
        int bonus;  // score bonus; 0 where the table has none
    };

    static std::vector<int> arr;
    static std::vector<Ending> ending;

    static void init();  // rebuilds `ending`
    static int last();   // the last node, -1 on an empty path
    static bool got(std::initializer_list<int> nodes);
    // Whether the last node calls for `event`; then appends the successor when `append`.
    static bool f(int event, bool append = true);
    // The row whose node is the last node (0 when none) and its class (0 when none).
    static int endingIndex();
    static int endingClass();
};

}  // namespace veskora
