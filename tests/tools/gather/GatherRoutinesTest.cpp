// The gatherer's own routines: the age comparison of two files, the path
// pieces, and the listing of a folder's plain files.

#include "GatherFixture.h"
#include "common/RotinasgeraisArquivos.h"
#include "tools/gather/Geralsorvanela.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using Rotinasgerais::InfArquivo;
using sorvanela::ArquivoMaisRecente;
using sorvanela::ComparaHoras;

// The result is the second time's field minus the first's, at the first field that differs, and
// not a total in seconds. For 10:30:00 and 10:20:59 the hours are equal and the minutes give 20 -
// 30 = -10, the seconds playing no part. Midnight does not wrap: 23:59:58 against 00:00:00 gives 0
// - 23 = -23.
TEST(GatherTimes, ComparaHorasGivesTheFirstDifferenceOfHoursMinutesAndSecondsOfTheSecondTime) {
    struct Caso {
        const char* a;
        const char* b;
        int esperado;
    } casos[] = {
        {"10:00:00", "09:59:59", -1},   // the hours decide, whatever follows
        {"10:00:00", "10:00:02", 2},
        {"10:30:00", "10:20:59", -10},  // equal hours: the minutes
        {"08:15:40", "08:15:40", 0},
        {"23:59:58", "00:00:00", -23},
    };
    for (const Caso& c : casos) EXPECT_EQ(ComparaHoras(c.a, c.b), c.esperado) << c.a << " " << c.b;
}

// A found file's record with its date and time in the packed form.
InfArquivo Registro(int dia, int mes, int ano, int h, int m, int s) {
    InfArquivo r{QString()};
    r.Existe = true;
    // The day takes bits 0 to 4, the month bits 5 to 8 and the years since 1980 the seven above.
    // 15 March 2024 is 15 + 96 + 22528 = 22639. Years outside 1980 to 2107 do not fit.
    r.Data = uint16_t(dia | (mes << 5) | ((ano - 1980) << 9));
    // Halving the seconds drops an odd one: 10:00:00 and 10:00:01 both pack to 20480, and 10:00:02
    // to 20481.
    r.Hora = uint16_t((s / 2) | (m << 5) | (h << 11));
    return r;
}

// The first record is the copy and the second the origin; true means that the origin is strictly
// newer, so equal times give false. A record built from an empty path plays the file not found.
TEST(GatherTimes, ArquivoMaisRecenteComparesTheCalendarDateThenTheTimeInTwoSecondSteps) {
    struct Caso {
        const char* porque;
        InfArquivo a, b;
        bool esperado;
    } casos[] = {
        {"same date and time", Registro(15, 3, 2024, 10, 0, 0), Registro(15, 3, 2024, 10, 0, 0), false},
        {"earlier date, later time", Registro(15, 3, 2024, 8, 0, 0), Registro(14, 3, 2024, 23, 0, 0), false},
        {"later date, earlier time", Registro(31, 12, 2024, 23, 0, 0), Registro(1, 1, 2025, 1, 0, 0), true},
        {"two seconds later", Registro(15, 3, 2024, 10, 0, 0), Registro(15, 3, 2024, 10, 0, 2), true},
        {"one second later is the same step", Registro(15, 3, 2024, 10, 0, 0), Registro(15, 3, 2024, 10, 0, 1), false},
        {"1 February after 2 January (not a text order)", Registro(2, 1, 2024, 9, 0, 0), Registro(1, 2, 2024, 9, 0, 0), true},
        {"a new year after the last day", Registro(31, 12, 2023, 12, 0, 0), Registro(1, 1, 2024, 12, 0, 0), true},
        {"a copy not found counts as missing", InfArquivo(QString()), Registro(1, 1, 2024, 12, 0, 0), true},
        {"an origin not found is never newer", Registro(1, 1, 2024, 12, 0, 0), InfArquivo(QString()), false},
    };
    for (const Caso& c : casos) EXPECT_EQ(ArquivoMaisRecente(c.a, c.b), c.esperado) << c.porque;
}

// "/a.txt" and "a.txt" both give an empty folder, so the result alone can't tell a file in the
// root from a bare name.
TEST(GatherPaths, TheFolderIsBeforeTheLastNativeSeparatorAndTheNameAfterIt) {
    struct Caso {
        const char* caminho;
        const char* pasta;
        const char* nome;
    } casos[] = {
        {"/dados/notas/a.txt", "/dados/notas", "a.txt"},
        {"a.txt", "", "a.txt"},
        {"/a.txt", "", "a.txt"},
        {"/dados/notas/", "/dados/notas", ""},
        {"C:\\Dados\\a.txt", "", "C:\\Dados\\a.txt"},  // not a separator here
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(sorvanela::DiretorioDoArquivo(c.caminho), c.pasta) << c.caminho;
        EXPECT_EQ(sorvanela::NomeDoArquivo(c.caminho), c.nome) << c.caminho;
    }
}

TEST(GatherPaths, ListaArquivosLeavesHiddenAndSystemEntriesOutOnlyWhenAsked) {
    testsupport::TempFolder pasta;
    gathertest::Cria(pasta.file("b.txt"));
    gathertest::Cria(pasta.file(".oculto"));
    // Neither "sub" nor the file in it may be listed: folders are left out and not entered.
    gathertest::Cria(pasta.file("sub/dentro.txt"));
    // A named pipe is neither a regular file nor a folder; it is the system entry of this test.
    ASSERT_EQ(::mkfifo(pasta.file("fila").toLocal8Bit().constData(), 0600), 0);
    // The entry put in beforehand shows that the call replaces the list's contents and does not
    // add to them.
    QStringList lista{"resto"};
    // The pattern "*.*" also takes "fila", a name with no dot.
    EXPECT_EQ(Rotinasgerais::ListaArquivos("*.*", pasta.path(), lista), 3);
    EXPECT_EQ(lista, (QStringList{".oculto", "b.txt", "fila"}));
    // With false the hidden file and the pipe drop out, 3 - 2 = 1.
    EXPECT_EQ(Rotinasgerais::ListaArquivos("*.*", pasta.path(), lista, false), 1);
    EXPECT_EQ(lista, QStringList{"b.txt"});
}

}  // namespace
