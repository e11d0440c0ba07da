// The script's icon for a status, and the built-in ones behind it.
#include "session/StatusIcons.h"

#include "base/CodePage.h"
#include "base/Numeric.h"
#include "script/CLuaBridge.h"
#include "session/CSession.h"
#include "session/IdSet.h"

namespace {

// The statuses that have a built-in icon, by group.
const IdSet kGroups[] = {
    {{762, 765}},
    {8,   13,  {32, 36}, {50, 53},   90,  102, {241, 252}, {271, 276}, 298, 312,
     313, 401, 476,      {491, 496}, 621, 636, 637,        {662, 664}, 721, 730},
    {{0, 2},     {4, 7},     {23, 26},   58,         59,         62,         65,         68,         91,         92,
     97,         104,        106,        110,        112,        {114, 118}, {120, 122}, 124,        125,        130,
     132,        135,        137,        139,        141,        143,        {145, 148}, 150,        {156, 158}, 161,
     {169, 171}, 181,        182,        186,        188,        191,        197,        198,        200,        201,
     {203, 210}, {212, 236}, 239,        240,        {254, 270}, 282,        286,        {290, 297}, {299, 302}, 304,
     314,        316,        {318, 323}, 333,        334,        336,        337,        {341, 349}, 351,        352,
     354,        355,        361,        362,        {368, 371}, {373, 375}, 377,        379,        {381, 391}, 393,
     394,        {396, 399}, {402, 405}, {407, 415}, 418,        421,        423,        {425, 427}, 429,        430,
     {435, 448}, {450, 454}, 461,        463,        472,        473,        573,        578,        579,        583,
     611,        622,        {632, 635}, 638,        640,        670,        695,        {697, 700}},
    {3, {27, 31}, {37, 40}, {54, 57}, 93, 151, 357, 613, 639, 641, 647, 650},
    {{9, 12}, {14, 22}, 41, 42, 61, 64, 87, 289, 577, 580, 581, 584, {605, 608}, 618, 658, {715, 717}, 720, 722, 723},
};

// Ties a set of statuses to one picture. The rows of kIcons are searched from the top and the
// first that contains the status is used, so a status listed twice would get the upper row's file.
// An empty martialFile means that the row has the same picture for every job.
struct IconRow {
    IdSet statuses;
    std::string_view file;
    std::string_view martialFile = {}; // in its place for the jobs that enchant with their bare hands
};

// Compared with the job that GetJobWithMount returns, and only for rows that have a martialFile.
constexpr IdRange kMartialJobs{4046, 4049};

// A status that no row names has its icon from the script alone.
const IconRow kIcons[] = {
    {{762}, "SWORDCLAN.TGA"},
    {{763}, "ARCWANDCLAN.TGA"},
    {{764}, "GOLDENMACECLAN.TGA"},
    {{765}, "CROSSBOWCLAN.TGA"},
    {{241, 271, 491}, "Str_gogi.tga"},
    {{242, 272, 495}, "Agi_gogi.tga"},
    {{243, 273, 493}, "Vit_gogi.tga"},
    {{244, 274, 494}, "Dex_gogi.tga"},
    {{245, 275, 492}, "Int_gogi.tga"},
    {{246, 276, 496}, "Luk_gogi.tga"},
    {{{247, 249}, 313}, "gogi.tga"},
    {{250}, "exp.tga"},
    {{251}, "death.tga"},
    {{252}, "item.tga"},
    {{97, 205, {212, 236}, {254, 262}}, "글로리아.tga"_ko},
    {{90}, "프레임런쳐.tga"_ko, "i_p_FIRE.tga"},
    {{91}, "프로스트웨폰.tga"_ko, "i_p_WATER.tga"},
    {{92}, "라이트닝로더.tga"_ko, "i_p_WIND.tga"},
    {{93}, "사이즈믹웨폰.tga"_ko, "i_p_EARTH.tga"},
    {{17, 64}, "아스페르시오.tga"_ko, "i_p_SAINT.tga"},
};

} // namespace

// The script's answer wins and is not checked against kGroups; the built-in tables serve only when
// it has none. For example, status 90 in group 1 is listed there, so its row gives "i_p_FIRE.tga"
// to a martial job and the other file to the rest, with "effect\" in front. The same status asked
// for in group 2 gives an empty name.
std::string GetEFSTImgFileName(int status, int group)
{
    std::string scripted;
    // A call that succeeds but leaves the name empty counts as no answer.
    if (LuaBridge().Call("GetEFSTImgFileName", {status, group}, scripted) && !scripted.empty())
        return scripted;

    // The group has to be tested as well as the status: the rows of kIcons know nothing of groups,
    // so without this a status would get its picture in every group asked for.
    const IdSet* members = ElementAt(kGroups, group);
    if (!members || !Contains(*members, status))
        return {};
    for (const IconRow& row : kIcons) {
        if (!Contains(row.statuses, status))
            continue;
        // The job is fetched only when the row has a second picture.
        const bool isMartial = !row.martialFile.empty() && kMartialJobs.Contains(Session().GetJobWithMount());
        return "effect\\" + std::string(isMartial ? row.martialFile : row.file);
    }
    // A status can belong to a group and still have no row, as 8 does in group 1.
    return {};
}
