#pragma once

#include <vector>

namespace graph {

// One undoable change of the scene. `start` carries it out (the first time
// and at every redo), `cancel` takes it back (at every undo). A command keeps
// all it needs for both, so the two may alternate any number of times, on
// objects that are in the scene or not.
class Command {
  public:
    Command() = default;
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;
    virtual ~Command() = default;

    virtual void start() = 0;
    virtual void cancel() = 0;
};

// The set entries of a list, in order: commands never keep a null object.
template <class Ptr> std::vector<Ptr> withoutNull(const std::vector<Ptr>& list)
{
    std::vector<Ptr> kept;
    kept.reserve(list.size());
    for (const Ptr& p : list)
        if (p)
            kept.push_back(p);
    return kept;
}

} // namespace graph
