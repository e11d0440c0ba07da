// The workbook-globals substream and its records.
#pragma once

#include "table/BiffRecord.h"

namespace Biff {

struct Workbook : Container<Workbook> {
    struct Window1 : RecordOf<Window1, 0x003D> {
        uint16_t x = 120; // twips
        uint16_t y = 120;
        uint16_t width = 15135;
        uint16_t height = 9300;
        uint16_t options = 0x0038; // both scroll bars and the sheet tabs
        uint16_t activeSheet = 0;
        uint16_t firstVisibleTab = 0;
        uint16_t selectedTabs = 1;
        uint16_t tabBarRatio = 600; // thousandths

        static void Fields(auto& r, auto& visit)
        {
            visit(r.x, r.y, r.width, r.height, r.options, r.activeSheet, r.firstVisibleTab, r.selectedTabs,
                  r.tabBarRatio);
        }
    };

    struct Font : RecordOf<Font, 0x0031> {
        static constexpr bool kIsFixedSize = false;
        uint16_t height = 200; // twips
        uint16_t options = 0;
        uint16_t colour = 0x7FFF;
        uint16_t weight = 400;
        uint16_t escapement = 0;
        uint8_t underline = 0;
        uint8_t family = 0;
        uint8_t characterSet = 0;
        uint8_t reserved = 0;
        ShortText name{u"Arial"};

        static void Fields(auto& r, auto& visit)
        {
            visit(r.height, r.options, r.colour, r.weight, r.escapement, r.underline, r.family, r.characterSet,
                  r.reserved, r.name);
        }
    };

    // A cell or style format.
    struct XF : RecordOf<XF, 0x00E0> {
        uint16_t font = 0;
        uint16_t numberFormat = 0;
        uint16_t typeAndParent = 0xFFF5; // a locked style without a parent
        uint8_t alignment = 0x20;        // general, at the bottom
        uint8_t rotation = 0;
        uint8_t indent = 0;
        uint8_t usedAttributes = 0;
        uint32_t borders = 0;
        uint32_t bordersAndFill = 0;
        uint16_t patternColours = 0x20C0;

        static void Fields(auto& r, auto& visit)
        {
            visit(r.font, r.numberFormat, r.typeAndParent, r.alignment, r.rotation, r.indent, r.usedAttributes,
                  r.borders, r.bordersAndFill, r.patternColours);
        }
    };

    struct Style : RecordOf<Style, 0x0293> {
        static constexpr bool kIsFixedSize = false;
        static constexpr uint16_t kBuiltIn = 0x8000;

        uint16_t xfAndFlags = kBuiltIn;
        uint8_t builtInId = 0;
        uint8_t outlineLevel = 0xFF;
        LongText name;

        static void Fields(auto& r, auto& visit)
        {
            visit(r.xfAndFlags);
            if (r.xfAndFlags & kBuiltIn)
                visit(r.builtInId, r.outlineLevel);
            else
                visit(r.name);
        }
    };

    struct BoundSheet : RecordOf<BoundSheet, 0x0085> {
        static constexpr bool kIsFixedSize = false;
        uint32_t position = 0; // of the sheet's BOF in the stream
        uint8_t visibility = 0;
        uint8_t type = 0;
        ShortText name{"Sheet1"};

        static void Fields(auto& r, auto& visit) { visit(r.position, r.visibility, r.type, r.name); }
    };

    // Its texts are split between pieces by rules of their own, so it is no plain list of fields.
    struct SharedStringTable : Record {
        static constexpr uint16_t kCode = 0x00FC;

        SharedStringTable() : Record(kCode) {}
        size_t Read(ByteView bytes) override;
        size_t Write(ByteWriter& writer) const override;
        size_t GetDataSize() const override { return Encode().data.size(); }
        size_t GetRecordSize() const override { return Encode().GetRecordSize(); }

        uint32_t totalUses = 0;
        std::vector<LongText> strings;

    private:
        Record Encode() const;
    };

    // An index into the shared strings. The substream neither reads nor writes it.
    struct ExtSST : RecordOf<ExtSST, 0x00FF> {
        static constexpr bool kIsFixedSize = false;
        struct Bucket {
            uint32_t position = 0;
            uint16_t offset = 0;
            uint16_t reserved = 0;

            static void Fields(auto& r, auto& visit) { visit(r.position, r.offset, r.reserved); }
        };

        uint16_t stringsPerBucket = 0;
        std::vector<Bucket> buckets;

        static void Fields(auto& r, auto& visit)
        {
            visit(r.stringsPerBucket);
            visit.Rest(r.buckets, 8);
        }

        // The data ends in four zero bytes for each full piece of it.
        size_t Write(ByteWriter& writer) const override;
        size_t GetDataSize() const override;
    };

    // Reads from the BOF to the EOF, appending to the lists, and returns the bytes occupied. Other records are dropped.
    size_t Read(ByteView bytes);

    // False for an encrypted workbook or another version of the format, whose records would decode as garbage.
    bool IsReadable() const { return !isEncrypted && bof.version == BOF::kBiff8; }

    void ForEachRecord(auto visit) const
    {
        visit(bof);
        visit(window1);
        std::for_each(fonts.begin(), fonts.end(), visit);
        std::for_each(xfs.begin(), xfs.end(), visit);
        std::for_each(styles.begin(), styles.end(), visit);
        std::for_each(boundSheets.begin(), boundSheets.end(), visit);
        visit(sharedStrings);
        visit(EofRecord());
    }

    BOF bof{BOF::kGlobals};
    Window1 window1;
    std::vector<Font> fonts;
    std::vector<XF> xfs;
    std::vector<Style> styles;
    std::vector<BoundSheet> boundSheets;
    SharedStringTable sharedStrings;
    bool isEncrypted = false;
    bool isClosed = false; // the walk met the EOF, rather than the end of the bytes
};

} // namespace Biff
