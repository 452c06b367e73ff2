#pragma once
// The results of races as text tables or JSON: each race's finishing order with lap times and best
// laps, and over several races a summary per car (win rate, mean and spread of lap times).
#include <ostream>
#include <string>
#include <vector>

#include "app/RaceRun.h"

void printRaceTable(const RaceResult& race, std::ostream& out);
void printRaceSummary(const std::vector<RaceResult>& races, std::ostream& out);
// One JSON document: the race alone, or {"races": [...], "summary": [...]} for several.
void printRacesJson(const std::vector<RaceResult>& races, std::ostream& out);

// One race on one line, every number exact, and back (for races run in other processes).
std::string raceToJsonLine(const RaceResult& race);
RaceResult raceFromJsonLine(const std::string& line, const RaceSetup& setup);
