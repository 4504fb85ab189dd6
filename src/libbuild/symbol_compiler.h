// Turns the text of symbols into compiled records, and collects their attribute texts in the library's two pools.
#pragma once

#include "foundation/app/scanner.h"
#include "libbuild/item_result.h"
#include "libbuild/string_pool.h"
#include "schematic/library/writer.h"
#include "schematic/lookup/symbol_record.h"
#include "schematic/model/version.h"

namespace quastell::libbuild {

class SymbolCompiler {
public:
    /// Reads the body that follows a name line, and writes its record into the open member. A symbol that is not
    /// compiled adds nothing to the member or the pools.
    ItemResult compile_symbol(scanner& source, schematic::FileVersion version, library::LibraryWriter& output);

    /// Behind the last member. False, like `write_p_values`, for a library without the extra header of symbols.
    bool write_pools(library::LibraryWriter& output) const;

private:
    static constexpr std::size_t first_pool_capacity = 512;

    ItemResult read_record(scanner& source, schematic::FileVersion version, schematic::lb_symbol_record& record);
    std::optional<schematic::AttributeItem> pooled(const schematic::sch_attr& attribute);

    string_pool names_ = sg_create(first_pool_capacity);
    string_pool values_ = sg_create(first_pool_capacity);
};

/// Stores the version of the records.
bool write_p_values(library::LibraryWriter& output);

} // namespace quastell::libbuild
