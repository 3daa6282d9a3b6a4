#pragma once
// Text listings of the linear-algebra types go to a line sink: one call per line, in order.
// A log window adds each line at its end; tests collect the lines in a vector.

#include <functional>
#include <string>
#include <vector>

using LineSink = std::function<void(const std::string&)>;

// A sink that appends every line to the vector (which must outlive the sink).
inline LineSink LinesInto(std::vector<std::string>& lines)
{
    return [&lines](const std::string& s) { lines.push_back(s); };
}
