#pragma once

#include "wire/ticket.h"

namespace vesk {

/// Writes the ticket file and hands a copy to the print program, without waiting for it. The sale
/// stands whether or not the ticket comes out.
void BarcodePrint(const wire::TicketLines& contents);

/// Hands a sale reply to the operator's library "writeinfile", if it lies beside the program.
void WriteSaleResult(wire::Bytes reply, char lt_type);

} // namespace vesk
