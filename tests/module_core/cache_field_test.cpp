// Cache fields: whole values for every reader, the wide texts included.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "module_core/values/cache_field.h"

namespace {

// Copies at most kCapacity characters into a Text. Slots it does not reach keep Text's default.
CachedWideText::Text TextOf(const std::wstring& text) {
    CachedWideText::Text result;
    for (std::size_t i = 0; i < text.size() && i < CachedWideText::kCapacity; ++i) {
        result.chars[i] = text[i];
    }
    return result;
}

TEST(CacheFieldTest, ReadsBackWhatWasSet) {
    CachedFloat speed;
    // A fresh field reads 0.
    EXPECT_EQ(speed.Get(), 0.0f);
    speed.Set(152.3f);
    // Converting the field to float reads the same value as Get.
    const float read = speed;
    EXPECT_EQ(read, 152.3f);
    CachedShort page;
    // The short field keeps negative values.
    page.Set(-3);
    EXPECT_LT(page, 0);
}

TEST(CacheFieldTest, WideTextAlwaysEndsWithZero) {
    CachedWideText ident;
    EXPECT_EQ(std::wstring(ident.Get().c_str()), L"");
    // Sixteen characters go in and fifteen come back, so the text read back still ends with a
    // zero.
    ident.Set(TextOf(L"ABCDEFGHIJKLMNOP"));
    EXPECT_EQ(std::wstring(ident.Get().c_str()), L"ABCDEFGHIJKLMNO");
    ident.Set(TextOf(L"SEA"));
    const CachedWideText::Text text = ident.Get();
    EXPECT_EQ(std::wstring(text.c_str()), L"SEA");
    // After the longer text, a shorter Set leaves every slot past it zero, so none of the earlier
    // characters remain.
    for (std::size_t i = 3; i < CachedWideText::kCapacity; ++i) EXPECT_EQ(text.chars[i], L'\0');
}

// One writer switches between a short and a full text while readers copy it: every copy is
// one of the two, never a mix.
TEST(CacheFieldTest, ReadersNeverSeeHalfOfAWideText) {
    constexpr int kWrites = 20000;
    constexpr int kReaders = 3;
    const std::wstring shortText = L"AB";
    // Fifteen characters, the longest text that reads back whole, so a torn copy would mix X with
    // AB.
    const std::wstring fullText = L"XXXXXXXXXXXXXXX";
    CachedWideText ident;
    ident.Set(TextOf(shortText));
    std::atomic<bool> writing{true};
    std::atomic<int> torn{0};
    std::atomic<long> reads{0};
    std::vector<std::thread> readers;
    for (int r = 0; r < kReaders; ++r) {
        readers.emplace_back([&] {
            // The do-while makes each reader copy at least once even if the writer finishes first,
            // which the reads check relies on.
            do {
                const std::wstring seen(ident.Get().c_str());
                if (seen != shortText && seen != fullText) ++torn;
                ++reads;
            } while (writing.load());
        });
    }
    // Even i writes the full text and odd i the short one, alternating 20000 times.
    for (int i = 0; i < kWrites; ++i) ident.Set(TextOf(i % 2 == 0 ? fullText : shortText));
    writing = false;
    for (auto& reader : readers) reader.join();
    EXPECT_EQ(torn.load(), 0);
    // At least one read per reader, guaranteed by the do-while.
    EXPECT_GE(reads.load(), kReaders);
}

}  // namespace
