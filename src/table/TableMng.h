// The entry-queue table in its two file forms. The client itself takes these rows from a script and never creates
// this manager; it is there for tools.
#pragma once

#include "table/EntryQueueInfo.h"

class CXlsBook;

class CTableMng {
public:
    virtual ~CTableMng() = default;

    // Replaces the instance and loads it. A failed load has shown its box and does not change the result.
    static bool CreateInstance();
    static CTableMng* GetInstance();
    static void DestroyInstance();

    // These act on the instance, and give null or false without one.
    static bool Reload();
    static const ENTRY_QUEUE_INFO* GetRow(int id);
    // False, keeping the old row, when the id is taken.
    static bool InsertRow(int id, ENTRY_QUEUE_INFO row);
    // Rewrites the spreadsheet: its three header rows, then the table in id order.
    static bool ConvertXls();

    void Clear() { m_rows.clear(); }
    bool ReloadXls();
    bool ReloadBex();
    // These two add to the rows that are there.
    bool LoadXls(CXlsBook& book);
    bool LoadBex();

private:
    EntryQueueMap m_rows;
};
