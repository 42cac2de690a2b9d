// The six elimination rules on the candidate texts of the number cells. Each works on the
// whole board, adds 1 to ChangeCount for every changed text it writes, and during a paused
// solve reports every change through ShowStep before writing it.
#pragma once

#include "core/program_state.h"

namespace melnoka {

void RemoveSingles(ProgramState& s);
// One visit of every sign relation, writing after each relation.
void ApplyInequalitiesQuiet(ProgramState& s);
// Visits repeated until one makes no write; every narrowing step reported and written at once.
void ApplyInequalitiesLogged(ProgramState& s);
// The logged variant during a paused solve, the quiet one otherwise.
void ApplyInequalities(ProgramState& s);
void FindHiddenSingles(ProgramState& s);
void RemoveNakedPairs(ProgramState& s);
void RemoveNakedTriples(ProgramState& s);
void RemoveNakedQuads(ProgramState& s);
// The pair, triple and quad rule for groups of k = 2, 3 or 4.
void RemoveNakedGroups(ProgramState& s, int k);

}  // namespace melnoka
