#pragma once

namespace kelvantor {

class Title;
class Widget;

// The choice of a ranking, and the list of runs that the rankings share with the run log.
void BuildRankingScreens(Widget& parent, Title& title);

}  // namespace kelvantor
