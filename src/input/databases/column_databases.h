#pragma once

#include "records/reading/input_folder.h"
#include "store/basin.h"
#include "store/databases.h"

// The databases in fixed columns. Each ends with its file or at a record numbered 0. A record with an unreadable value
// keeps the values before it.

namespace morvandel {

/// Reads the tillage database.
void readtill(InputFile& file, Database<Implement>& implements);

/// Reads the pesticide database, and gives the basin the solubility of the pesticide that it routes.
void readpest(InputFile& file, Database<Pesticide>& pesticides, Basin& basin);

/// Reads the database of fertilisers and manures.
void readfert(InputFile& file, Database<Fertilizer>& fertilizers);

/// Reads the database of urban land types.
void readurban(InputFile& file, Database<UrbanLand>& urban_lands);

/// Reads the database of septic systems, if one is named.
void readseptwq(const InputFolder& folder, const FileName& septdb, Database<SepticEffluent>& effluents);

}  // namespace morvandel
