// The names of the jobs that are called differently for women and men.
#include "base/CodePage.h"
#include "core/ClientInfo.h"
#include "net/LoginSupport.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/DataTables.h"

namespace {

using enum ServiceType;
using JobNames = std::map<int, std::string>;

// A run of jobs whose names are a run of numbered messages. A message of 0 leaves the names alone.
struct MessageRun {
    int firstJob;
    int lastJob;
    // The message for firstJob; later jobs add their distance from it. In the run 0 to 12, job 5
    // is message 866 for men and 879 for women.
    int male;
    int female;
};

// Some runs reuse messages: job 13 takes the same ones as job 7, and 4022 the same as 4015. Jobs
// 19 and 4020 have a name for men only, 20 and 4021 for women only.
constexpr MessageRun kTranslatedJobs[] = {
    {0, 12, 861, 874},      {13, 13, 868, 881},      {14, 18, 958, 964},      {19, 19, 963, 0},
    {20, 20, 0, 969},       {21, 21, 958, 964},      {23, 23, 1115, 1116},    {4001, 4007, 970, 977},
    {4008, 4013, 984, 990}, {4014, 4014, 984, 990},  {4015, 4019, 996, 1002}, {4020, 4020, 1001, 0},
    {4021, 4021, 0, 1007},  {4022, 4022, 996, 1002},
};

// Kept apart from the table above because Germany takes these names without the others.
constexpr MessageRun kMartialJobs[] = {
    {4046, 4046, 1117, 1118},
    {4047, 4047, 1119, 1120},
    {4048, 4048, 1119, 1120},
    {4049, 4049, 1121, 1122},
};

struct FixedName {
    int job;
    std::string_view male;
    // Defaults to the male name, so a row with one name serves both sexes. This relies on male
    // being declared first.
    std::string_view female = male;
};

constexpr FixedName kBrazilianJobs[] = {
    {24, "Justiceiro", "Justiceira"},
    {4023, "Mini Aprendiz"},
    {4024, "Mini Espadachim"},
    {4025, "Mini Mago", "Mini Maga"},
    {4026, "Mini Arqueiro", "Mini Arqueira"},
    {4027, "Mini Novi?"},
    {4028, "Mini Mercador", "Mini Mercadora"},
    {4029, "Mini Gatuno", "Mini Gatuna"},
    {4030, "Mini Cavaleiro", "Mini Cavaleira"},
    {4031, "Mini Sacerdote", "Mini Sacerdotisa"},
    {4032, "Mini Bruxo", "Mini Bruxa"},
    {4033, "Mini Ferreiro", "Mini Ferreira"},
    {4034, "Mini Ca?dor", "Mini Ca?dora"},
    {4035, "Mini Mercen?io", "Mini Mercen?ia"},
    {4036, "Mini Cavaleiro", "Mini Cavaleira"},
    {4037, "Mini Templ?io", "Mini Templ?ia"},
    {4038, "Mini Monge", "Mini Monja"},
    {4039, "Mini S?io", "Mini S?ia "},
    {4040, "Mini Arruaceiro", "Mini Arruaceira"},
    {4041, "Mini Alquimista"},
    {4042, "Mini Bardo"},
    {4043, "Mini Odalisca"},
    {4044, "Mini Templ?io", "Mini Templ?ia"},
    {4045, "S.Aprendiz - Jr."},
};

// Every service starts from these. The name for 4046 is replaced where a later table has one; 4050
// keeps its name everywhere.
constexpr FixedName kCommonJobs[] = {{4046, "TaeKwon Boy", "TaeKwon Girl"}, {4050, "Bongun", "Munak"}};

void Add(JobNames& names, std::span<const MessageRun> runs, int sex)
{
    for (const MessageRun& run : runs) {
        // Any sex other than kFemale counts as male here, so a caller that wants to leave the
        // names alone for an unknown value must test for it first.
        const int first = sex == kFemale ? run.female : run.male;
        for (int job = run.firstJob; job <= run.lastJob && first != 0; ++job)
            names[job] = GetMsgString(first + job - run.firstJob);
    }
}

void Add(JobNames& names, std::span<const FixedName> rows, int sex)
{
    for (const FixedName& row : rows)
        names[row.job] = sex == kFemale ? row.female : row.male;
}

} // namespace

std::map<int, std::string> SexJobNames(int sex)
{
    JobNames names;
    // Must come first, so that the Korean and martial tables can replace its name for job 4046.
    Add(names, kCommonJobs, sex);
    if (IsService(Korea)) {
        const FixedName korean[] = {
            {4046, "태권소년"_ko, "태권소녀"_ko}, {4047, "拳聖"_ko}, {4048, "拳聖"_ko}, {4049, "소울링커"_ko}};
        Add(names, korean, sex);
    }
    // A sex byte other than the two leaves these names as they are.
    if (IsService(Thailand, Indonesia, Brazil) && (sex == kFemale || sex == kMale)) {
        Add(names, kTranslatedJobs, sex);
        Add(names, kMartialJobs, sex);
    }
    if (IsService(Brazil))
        Add(names, kBrazilianJobs, sex);
    // Without a test of the sex, so an unknown value gives the male names here, unlike in the
    // three services above.
    if (IsService(Germany))
        Add(names, kMartialJobs, sex);
    return names;
}

void SetSexJobNames()
{
    // Only jobs in the map are written; the others keep the names they had. For a woman in
    // Thailand, job 19 is absent and its entry stays untouched.
    for (const auto& [job, name] : SexJobNames(Session().GetSex()))
        Session().Tables().spriteNames.jobNames[job] = name;
}

bool SetSexAndJobNames(int sex)
{
    // The sex has to be stored first, because SetSexJobNames reads it from the session.
    Session().SetSex(sex);
    SetSexJobNames();
    return true;
}
