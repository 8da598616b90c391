#pragma once
#include <cstddef>
#include <memory>
#include <vector>

namespace veskora {

class Item;
class Miti;
class Plot;

// One object per id, index = id. Reads past the end answer null, never crash.
template <class T>
class ObjectArray {
public:
    T* at(int id) const { return id >= 0 && size_t(id) < objects_.size() ? objects_[size_t(id)].get() : nullptr; }
    size_t size() const { return objects_.size(); }
    bool empty() const { return objects_.empty(); }
    void push(std::unique_ptr<T> obj) { objects_.push_back(std::move(obj)); }
    auto begin() const { return objects_.begin(); }
    auto end() const { return objects_.end(); }

private:
    std::vector<std::unique_ptr<T>> objects_;
};

using ItemArray = ObjectArray<Item>;
using MitiArray = ObjectArray<Miti>;
using PlotArray = ObjectArray<Plot>;

// The catalogue: every item, puzzle and story event of a game, created in id order.
class NewObject {
public:
    NewObject(ItemArray& items, MitiArray& mitis, PlotArray& plots);
};

}  // namespace veskora
