#pragma once

#include "wire/calendar.h"

namespace vesk::wire {

/// The bet records of one draw. A game writes its stakes here in one of the three forms.
class BetWriter {
public:
    /// `sale_details2`: a four-character bet code.
    void coded(std::string_view match_pattern, int qty);
    /// `sale_details3`, and a `sale_details4` for each four-character number text.
    void numbers(std::span<const std::string> texts, int qty);
    /// `sale_details5`: one card, whose number the server picks.
    void card();

    int count() const { return count_; }
    std::int64_t total() const { return total_; }
    /// False once a text was too short for its field. Such a sale must not be sent.
    bool sound() const { return sound_; }
    const Bytes& bytes() const { return out_.bytes(); }

private:
    void countBet(int qty);

    Writer out_;
    int count_ = 0;
    std::int64_t total_ = 0;
    bool sound_ = true;
};

struct SaleDraw {
    /// "HHmmss", or six blanks for a game without draw times.
    std::string dr_time;
    BetWriter bets;
};

Bytes encodeSale(std::uint32_t oletid, b_date date, std::string_view lt_code,
                 std::span<const SaleDraw> draws);

/// One bet as the server booked or refused it.
struct sale_result_detail {
    std::int32_t srv_trno = 0;
    std::string match_pattern;
    std::string slno;
    std::string fno;
    /// The stake, or below 0 the code of this line's refusal.
    int qty = 0;
    std::vector<std::string> numbers;

    bool operator==(const sale_result_detail&) const = default;
};

struct SaleGroup {
    std::string lt_code;
    std::string dr_time;
    std::vector<sale_result_detail> lines;
};

struct SaleReply {
    b_date date;
    /// The player's debit total after this sale.
    double tranamt = 0;
    std::vector<SaleGroup> groups;
};
std::optional<SaleReply> decodeSaleReply(ByteView data);

} // namespace vesk::wire
