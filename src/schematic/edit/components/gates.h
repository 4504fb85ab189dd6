// Gate letters. U1B is the second gate of the package U1; gates count from 1, and 0 stands for none.
// A symbol says in PARTS how many gates its package has, and in GATE1 which letter the first one gets if not A.
#pragma once

#include "schematic/model/sheet.h"

#include <optional>
#include <string>
#include <string_view>

namespace quastell::schematic {

/// Appends the letter of that number, A for 1; nothing for 0.
void gate_suffix_add(std::string& text, int letter_number);

/// Cuts a capital off the end and gives its number; 0 when the text ends otherwise.
int gate_suffix_take(std::string& text);

/// The component's own attribute of that name, else its symbol's, else null.
const sch_attr* comp_attr_lookup(const sch_comp& component, std::string_view name);

/// The letter that GATE1 gives.
std::optional<char> comp_gate1(const sch_comp& component);

/// The number of gates in the package.
int sym_parts(const sch_comp& component);

/// The gate whose turn it is, going by how many components of the symbol the sheet has. 0 for a package of one gate.
int comp_next_gate(const Sheet& sheet, const sch_comp& component);

/// The gate that the component's own reference names.
int comp_gate(const sch_comp& component);

/// Gives the component a reference of its own and takes the letter off it. One that was inherited until now gets the
/// letter of the gate. False, and no letter, for a symbol that has pin numbers of its own; false too without a
/// reference.
bool comp_set_gate(sch_comp& component, int gate);

/// Sets a component's own reference back to that of its symbol, with the letter of the next gate.
void comp_renumber_gate(const Sheet& sheet, sch_comp& component);

} // namespace quastell::schematic
