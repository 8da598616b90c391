#pragma once

namespace veskora::rt {
class Library;
}

namespace veskora {

// The auditorium's seats, seat chart, seat digit and code panel, and the changing rooms'
// cabinets with the showers' butterfly paintings. The seats and cabinets stand in their views
// as the rooms' furniture; the other parts go inside the puzzles' outer clips, so this runs
// before those are placed around them and clear of the furniture.
void buildSeatsAndCabinets(rt::Library& lib);

}  // namespace veskora
