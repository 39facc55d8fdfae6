// SINTEGRA files read into the store of a real audit database: the dispatch
// of every kind of line, the refusals of record 10, the joins of items and
// ECF totals, the clearing and the replacement of a file imported before,
// failures and cancels that leave the store as it was, and the corpus.

#include "SintegraImportFixture.h"
#include "imports/sintegra/TFrIniImportaSintegra.h"
#include "imports/sintegra/TVarDbImpSinte.h"
#include "imports/sintegra/Tdmdbsint.h"
#include "imports/sintegra/TIbTabGeraSinte.h"
#include "text/Cp1252.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QRegularExpression>

#include <tuple>

#include "fb/Query.h"
#include "ui/DataSource.h"

namespace {

// Pads a record with blanks to the 126 characters the layouts here ask for: "60D" takes B(123), a
// two-digit type takes B(124).
QString B(int n) { return QString(n, u' '); }

// A file of CNPJ 70220389000166 for 07/11/2011 to 08/11/2011, structure
// code 3 (character 124).
const QString L10 = QStringLiteral(
    "1070220389000166019466846     CELESTE DISTRIBUIDORA DE ALIMENTOS SAO JOSE                      PE81362110582011110720111108331");
const QString L11 = QStringLiteral(
    "11AV.CONGRESSO E.INTERNACIONAL      01179                      SAO JOSE       55819220HERIBERTO ANDRADE L COUTINHO008136211058");
// Note 037489, series "1  ", CFOP 5102, of CNPJ 00034419039434.
const QString L50 = QStringLiteral(
    "50000344190394340             20111108PE011  0374895102P000000000265000000000000000000000000000000000000000000000000000000000N");
// The same note under CFOP 5405.
const QString L50b = QString(L50).replace(51, 4, QStringLiteral("5405"));
// An item of note 037489 under CFOP 5102, and one under 5405.
const QString L54 = QStringLiteral(
    "5400034419039434551  037489510204000100000000000001000000010000000000026500000000000000000000000000000000000000000000000000000");
// Offsets count from 0 and differ between the two records: an item holds the note's number at
// 21-26, the CFOP at 27-30 and its own item number at 34-36, while a note holds the number at
// 45-50, the CFOP at 51-54 and the issuer at 55. A replacement must keep the length, or the fields
// after it move and the line is refused for its size.
const QString L54b = QString(L54).replace(27, 4, QStringLiteral("5405"));
// An item of note 999999, which the file does not hold.
const QString L54sem = QString(L54).replace(21, 6, QStringLiteral("999999"));
// The width adds up as 31 characters of type, subtype, date and serial (padded to 20), 26 more,
// two amounts of 16 and 37 blanks: 126. The total below repeats this date and serial, and those
// are what ties it to this row.
const QString L60M = QStringLiteral("60M20111108BE0911101000112     0012D000100000200000050000") + QStringLiteral("0000000000010000") +
                     QStringLiteral("0000000000050000") + B(37);
const QString L60A = QStringLiteral("60A20111108BE0911101000112     1700000000000162") + B(79);
// The total of the day before, for which no 60M is in the file.
const QString L60Aant = QStringLiteral("60A20111107BE0911101000112     1700000000000162") + B(79);
// The two dates of the period stand at 2-9 and 10-17 and the description starts at 40, counted
// from 0. Tests below break the month at 14-15 or swap the description for one of the same length.
const QString L75 = QStringLiteral(
    "7520111107201111080000000000000111111111PRODUTO 1                                            UN    000000000000000000000000000");
// A total takes ten characters from offset 30, two of type and eight of count, so 5000000001
// declares one record 50. A test file with another number of notes gets a warning about record 90
// but is still imported.
const QString L90 = QStringLiteral(
    "9070220389000166019466846     5000000001                                                                                     5");

QStringList Arquivo(const QStringList& meio) { return QStringList{L10, L11} + meio + QStringList{L90}; }

// Adds up where the lines went: into a table, kept raw or skipped as blank. The sum has to equal
// the number of lines read, so a line lost or counted twice shows. In the dispatch test below it
// is 12 stored + 10 raw + 1 blank = 23.
int Soma(const ResultadoSintegra& r) {
    int n = r.linhasBrutas + r.linhasEmBranco;
    for (int v : r.linhasPorTabela) n += v;
    return n;
}

}  // namespace

// One file mixes lines that have a table, lines that have none and lines that break their layout.
// The last two kinds do not refuse the file: they go to the raw table in file order and the result
// is still Importado.
TEST(SintegraImportDispatch, EveryLineEndsAsARowARawLineOrABlankLine) {
    LojaSintegra loja;
    // The item of CFOP 5405 comes before the one of 5102, the reverse of their notes, so a join
    // that went by position would pair them wrongly.
    const QStringList linhas = Arquivo({
        L50, L50b, L54b, L54, L54sem,                          // notes and their items
        L60M, QString(L60A).replace(2, 1, u'a'), L60Aant,       // a 60M, its total (lower-case subtype), another day
        QStringLiteral("60D20111108") + B(115),                 // another subtype of 60
        QStringLiteral("61") + B(124),                          // 61 is not stored
        QStringLiteral("55") + B(124),                          // nor 55
        QStringLiteral("76") + B(124), QStringLiteral("77") + B(124),
        QStringLiteral("56") + B(124), L10,                     // a type of no table, a later record 10
        QStringLiteral("EAD0123456789"),                        // no number
        QString(),                                              // a blank line
        L54.left(125),                                          // too short for its layout
        QString(L75).replace(14, 2, QStringLiteral("13")),  // a month 13 its layout refuses
        L75,
    });
    const ResultadoSintegra r = loja.Importa(linhas);
    ASSERT_EQ(r.situacao, SituacaoSintegra::Importado) << r.motivo;
    // Types 55, 61, 76 and 77 add nothing but raw rows, and the second record 10 leaves TIPO10 at
    // one row. The ten raw rows are those four, 56, the second record 10, 60D, EAD and the two
    // lines that fail their layout.
    EXPECT_EQ(loja.Contagens(), (QStringList{"TIPO10=1", "TIPO11=1", "TIPO50=2", "TIPO54=3", "TIPO60M=1", "TIPO60A=2",
                                             "TIPO75=1", "TIPO90=1", "TIPONAOPREV=10"}));
    EXPECT_EQ(r.linhasBrutas, 10);
    EXPECT_EQ(r.linhasEmBranco, 1);
    EXPECT_EQ(Soma(r), linhas.size());
    // CODTIPO is the first two characters whatever they are, so EAD gives EA. The last two entries
    // are of types that do have a table: the 54 is 125 characters long and the 75 has a month 13,
    // so both fall back to the raw table.
    EXPECT_EQ(loja.Coluna(QStringLiteral("SELECT CODTIPO FROM TIPONAOPREV ORDER BY CODIGO")),
              (QStringList{"60", "61", "55", "76", "77", "56", "10", "EA", "54", "75"}));
    // Raw lines keep their whole text and the file's key.
    EXPECT_EQ(loja.Valor(QStringLiteral("SELECT TEXTOREG FROM TIPONAOPREV WHERE CODTIPO = 'EA'")), QStringLiteral("EAD0123456789"));
    // The distinct values must be the single key of TIPO10: the later record 10 starts no second
    // file, and the raw lines after it still belong to the first.
    EXPECT_EQ(loja.Coluna(QStringLiteral("SELECT DISTINCT CODTIPO10 FROM TIPONAOPREV")),
              loja.Coluna(QStringLiteral("SELECT CODIGO FROM TIPO10")));
    // Each item joins the note of its number and CFOP; the unknown note none.
    const QString nota5102 = loja.Valor(QStringLiteral("SELECT CODIGO FROM TIPO50 WHERE CFOP = '5102'"));
    const QString nota5405 = loja.Valor(QStringLiteral("SELECT CODIGO FROM TIPO50 WHERE CFOP = '5405'"));
    EXPECT_NE(nota5102, nota5405);
    // In file order: the 5405 item, the 5102 item and the item of note 999999, which is stored
    // with a NULL and not refused for want of its note.
    EXPECT_EQ(loja.Coluna(QStringLiteral("SELECT CODIGONOTA FROM TIPO54 ORDER BY CODIGO")),
              (QStringList{nota5405, nota5102, QStringLiteral("<null>")}));
    // The total of the 60M's day and serial joins it; the day before none.
    EXPECT_EQ(loja.Coluna(QStringLiteral("SELECT CODREDZ FROM TIPO60A ORDER BY CODIGO")),
              (QStringList{loja.Valor(QStringLiteral("SELECT CODIGO FROM TIPO60M")), QStringLiteral("<null>")}));
    // Valor takes the first row, the total typed 60a: the subtype is matched without regard to
    // case but stored as written.
    EXPECT_EQ(loja.Valor(QStringLiteral("SELECT SUBTIPO FROM TIPO60A ORDER BY CODIGO")), QStringLiteral("a"));
}

// An item joins the first note of its number under its own CFOP, or the
// first note of its number when none is under its CFOP.
TEST(SintegraImportDispatch, AnItemJoinsTheFirstNoteOfItsCfopOrElseTheFirstOfItsNumber) {
    // No note in the cases carries CFOP 6102, which forces the fallback to the number alone.
    const QString l54outro = QString(L54).replace(27, 4, QStringLiteral("6102"));
    const QString l50outroNumero = QString(L50).replace(45, 6, QStringLiteral("037490"));
    struct Caso {
        const char* nome;
        QStringList notas;
        QString item;
        int nota;  // the note joined, from 1 in file order; 0 none
    };
    // Positions count the notes in file order, other numbers included. In "another number between"
    // the item 037489/5102 passes over 037490, the 5405 note and 037490 again, and joins the
    // fourth. In "two of its CFOP" notes 2 and 3 both fit and the earlier one wins.
    const Caso casos[] = {
        {"its CFOP second", {L50, L50b}, L54b, 2},
        {"its CFOP first", {L50b, L50}, L54b, 1},
        {"none of its CFOP", {L50, L50b}, l54outro, 1},
        {"none of its CFOP, the other order", {L50b, L50}, l54outro, 1},
        {"two of its CFOP", {L50b, L50, L50}, L54, 2},
        {"another number between", {l50outroNumero, L50b, l50outroNumero, L50}, L54, 4},
        {"only another number", {l50outroNumero}, L54, 0},
    };
    for (const Caso& c : casos) {
        // Each case needs a new store: the same record 10 in a store already filled would be
        // refused as imported before.
        LojaSintegra loja;
        // These files end without a record 90, which brings a warning and no refusal.
        const ResultadoSintegra r = loja.Importa(QStringList{L10, L11} + c.notas + QStringList{c.item});
        ASSERT_EQ(r.situacao, SituacaoSintegra::Importado) << c.nome << ": " << r.motivo;
        // Keys grow in the order of insertion, so ordering by CODIGO gives the notes in file order
        // and nota - 1 is the index of the expected one.
        const QStringList notas = loja.Coluna(QStringLiteral("SELECT CODIGO FROM TIPO50 ORDER BY CODIGO"));
        ASSERT_EQ(notas.size(), c.notas.size()) << c.nome;
        EXPECT_EQ(loja.Valor(QStringLiteral("SELECT CODIGONOTA FROM TIPO54")),
                  c.nota ? notas.at(c.nota - 1) : QStringLiteral("<null>"))
            << c.nome;
    }
}

TEST(SintegraImportDispatch, RawLinesNameWhyTheyWereNotStored) {
    LojaSintegra loja;
    const ResultadoSintegra r = loja.Importa(Arquivo({QStringLiteral("60D") + B(123), L54.left(125)}));
    ASSERT_EQ(r.situacao, SituacaoSintegra::Importado) << r.motivo;
    ASSERT_EQ(r.brutas.size(), 2);
    EXPECT_EQ(r.brutas[0], QStringLiteral("linha 3 (tipo 60): registro 60 de subtipo D não é gravado"));
    EXPECT_EQ(r.brutas[1], QStringLiteral("linha 4 (tipo 54): tamanho 125, não 126"));
}

TEST(SintegraImportDispatch, TheSecondLineIsRecord11OnlyWhenTypedSo) {
    LojaSintegra loja;
    // The second line is a record 50. It must be stored as the note it is and not forced into
    // TIPO11, and the absent record 11 only warns. The one note agrees with the count in record
    // 90, so no other warning is expected.
    const ResultadoSintegra r = loja.Importa({L10, L50, L90});
    ASSERT_EQ(r.situacao, SituacaoSintegra::Importado) << r.motivo;
    EXPECT_EQ(loja.Contagens(), (QStringList{"TIPO10=1", "TIPO50=1", "TIPO90=1"}));
    EXPECT_EQ(r.avisos, QStringList{QStringLiteral("o arquivo não tem registro 11 na segunda linha")});
}

// A real file whose lines end LF CR (a blank line between any two), CR or
// LF stores the same rows as with CR LF: record 11 is the first line after
// record 10 that is not blank.
TEST(SintegraImportDispatch, Record11IsTakenAfterRecord10WhateverEndsTheLines) {
    // A corpus file lets the comparison cover many tables at once. It is split with the importer's
    // own line reader and then put together again with each kind of line end.
    QFile f(testsupport::corpusPath(QStringLiteral("sintegra/06_SINTEGRA_EXEMPLO_SINTETICO.TXT")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linhas = LinhasDosBytes(f.readAll());
    ASSERT_TRUE(linhas.at(1).startsWith(QStringLiteral("11")));
    // Offsets 2-15 hold the CNPJ and 107-110 the year of the first day. The run has to be given
    // both as the file has them, or it refuses the file.
    const QString cnpj = linhas.at(0).mid(2, 14), ano = linhas.at(0).mid(107, 4);
    // The results come back through references because ASSERT_* leaves its function without a
    // value, so the lambda must return void. A failed assertion leaves only the lambda: the test
    // goes on with whatever was filled in until then.
    const auto importa = [&](const char* fim, QStringList& contagens, QString& tipo11, QStringList& avisos) {
        QByteArray bytes;
        for (const QString& l : linhas) bytes += text::Cp1252::encode(l) + fim;
        LojaSintegra loja(cnpj, ano);
        const ResultadoSintegra r = loja.ImportaBytes(bytes, cnpj, ano);
        ASSERT_EQ(r.situacao, SituacaoSintegra::Importado) << fim << r.motivo;
        contagens = loja.Contagens();
        tipo11 = loja.Valor(QStringLiteral("SELECT LOGRADOURO FROM TIPO11"));
        avisos = r.avisos;
    };
    QStringList contagens, avisos;
    QString tipo11;
    importa("\r\n", contagens, tipo11, avisos);
    // Guards the comparison below: without this check and the next, imports that had all lost
    // record 11 would agree with one another and pass.
    ASSERT_TRUE(contagens.contains(QStringLiteral("TIPO11=1"))) << contagens.join(' ');
    ASSERT_NE(tipo11, QStringLiteral("<null>"));
    for (const char* fim : {"\n\r", "\r", "\n"}) {
        // The line end is named in hex, 0a0d for LF CR, since the characters themselves would not
        // show in a failure message.
        SCOPED_TRACE(QByteArray(fim).toHex().toStdString());
        QStringList c, a;
        QString t;
        importa(fim, c, t, a);
        EXPECT_EQ(c, contagens);
        EXPECT_EQ(t, tipo11);
        EXPECT_EQ(a, avisos);
    }
}

// A file whose last line has no end (cut, or saved so) says so in its
// summary with the line's number, whatever ends its other lines; the line is
// read by its record's rule: whole, it is stored; cut, it is kept raw with
// its length.
TEST(SintegraImportDispatch, ALastLineWithoutItsEndIsNamedInTheSummary) {
    const QString aviso = QStringLiteral("linha 5: última linha sem fim de linha: o arquivo pode estar cortado");
    // fim ends the first four lines and ultima is added as it stands, so each case decides whether
    // its last line has an end. In the last case the three blanks after record 90 have no end
    // either, yet they bring no warning and no row. A cut record 90 moves from TIPO90 to
    // TIPONAOPREV.
    const struct {
        const char* nome;
        QByteArray fim;
        QString ultima;
        bool semFim;
        QStringList contagens;
    } casos[] = {
        {"record 90 whole, CR LF", "\r\n", L90, true, {"TIPO10=1", "TIPO11=1", "TIPO50=1", "TIPO54=1", "TIPO90=1"}},
        {"record 90 cut, LF", "\n", L90.left(60), true, {"TIPO10=1", "TIPO11=1", "TIPO50=1", "TIPO54=1", "TIPONAOPREV=1"}},
        {"record 90 cut, CR", "\r", L90.left(60), true, {"TIPO10=1", "TIPO11=1", "TIPO50=1", "TIPO54=1", "TIPONAOPREV=1"}},
        {"record 90 ended", "\r\n", L90 + "\r\n", false, {"TIPO10=1", "TIPO11=1", "TIPO50=1", "TIPO54=1", "TIPO90=1"}},
        {"blanks without an end after record 90", "\r\n", L90 + "\r\n   ", false,
         {"TIPO10=1", "TIPO11=1", "TIPO50=1", "TIPO54=1", "TIPO90=1"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QByteArray bytes;
        for (const QString& l : {L10, L11, L50, L54}) bytes += l.toLatin1() + c.fim;
        bytes += c.ultima.toLatin1();
        // The first reading gives the warning, and the test hands it to the run through
        // AvisosArquivo. The summary then has to show it among the run's own.
        const QStringList avisos = ExameDosBytes(bytes).avisos;
        EXPECT_EQ(avisos.contains(aviso), c.semFim) << avisos.join('\n');
        LojaSintegra loja;
        const ResultadoSintegra r = loja.ImportaBytes(bytes, QStringLiteral("70220389000166"), QStringLiteral("2011"), false,
                                                      false, [&](ImportacaoSintegra& imp) { imp.AvisosArquivo = avisos; });
        ASSERT_EQ(r.situacao, SituacaoSintegra::Importado) << r.motivo;
        EXPECT_EQ(loja.Contagens(), c.contagens);
        // Split into lines because the warning must be a line of its own in the summary, not part
        // of another one.
        EXPECT_EQ(TFrIniImportaSintegra::TextoResultado(r).split('\n').contains(aviso), c.semFim)
            << TFrIniImportaSintegra::TextoResultado(r);
    }
}

// The first half puts records 50 under a record 10 that declares another structure; the second
// reads one record 53 back field by field. A note is judged by its shape and not by the declared
// code: one that fits layout 3 is stored, with a single warning for the file, and one that does
// not stays raw.
TEST(SintegraImportDispatch, Record50IsReadInTheLayoutItFitsAndRecord53WhenItHasAStatement) {
    // A note of layout 1 or 2: three-digit CFOP, the total from position 55.
    const QString antigo = QString(L50).replace(51, 5, QStringLiteral("51200"));
    struct Caso {
        QChar codigo;
        QStringList notas;  // lines between record 11 and the item
        QStringList contagens;
        QStringList avisos;
        QStringList brutas;
    };
    const QString aviso = QStringLiteral("o registro 10 declara a estrutura %1, mas os registros 50 estão na estrutura 3 "
                                         "(CFOP de 4 dígitos, emitente P/T): lidos na estrutura 3");
    // In antigo the place of layout 3's issuer holds a digit of the total, so the note cannot pass
    // for layout 3. Code 5 is in no table but does not refuse the file: it brings its own warning,
    // and the note is still read in layout 3.
    const Caso casos[] = {
        // Layout-3 notes under an older code: stored, said once.
        {u'1', {L50, L50b}, {"TIPO10=1", "TIPO11=1", "TIPO50=2", "TIPO54=1", "TIPO90=1"}, {aviso.arg(1)}, {}},
        {u'2', {L50}, {"TIPO10=1", "TIPO11=1", "TIPO50=1", "TIPO54=1", "TIPO90=1"}, {aviso.arg(2)}, {}},
        {u'5', {L50},
         {"TIPO10=1", "TIPO11=1", "TIPO50=1", "TIPO54=1", "TIPO90=1"},
         {QStringLiteral("registro 10: código de estrutura '5' fora da tabela (1, 2 ou 3)"), aviso.arg(5)}, {}},
        // A note that fits no stored layout stays raw with its reason.
        {u'1', {antigo},
         {"TIPO10=1", "TIPO11=1", "TIPO54=1", "TIPO90=1", "TIPONAOPREV=1"}, {},
         {QStringLiteral("linha 3 (tipo 50): registro 50 sob o código de estrutura 1 não é gravado")}},
    };
    for (const Caso& c : casos) {
        LojaSintegra loja;
        QString l10 = L10;
        // Index 123 is character 124, the structure code; the rest of record 10 stays as it was.
        l10[123] = c.codigo;
        const ResultadoSintegra r = loja.Importa(QStringList{l10, L11} + c.notas + QStringList{L54, L90});
        ASSERT_EQ(r.situacao, SituacaoSintegra::Importado) << r.motivo;
        EXPECT_EQ(loja.Contagens(), c.contagens) << c.codigo.toLatin1();
        // The code is stored as declared, also when the notes were read in another layout.
        EXPECT_EQ(loja.Valor(QStringLiteral("SELECT CODESTRUTURA FROM TIPO10")), QString(c.codigo));
        // Record 90 is checked against the lines of a type and not against the rows stored. The
        // single note kept raw in the last case still agrees with the declared 1, while the two
        // notes of the first case bring one warning.
        EXPECT_EQ(r.avisos.filter(QStringLiteral("registro 90")).size(), c.notas.size() == 1 ? 0 : 1) << c.codigo.toLatin1();
        // The pattern leaves out the warning on record 90 checked above; what remains must match
        // in content and order.
        EXPECT_EQ(r.avisos.filter(QRegularExpression(QStringLiteral("estrutura|código"))), c.avisos) << c.codigo.toLatin1();
        if (!c.brutas.isEmpty()) EXPECT_EQ(r.brutas, c.brutas);
        // The item joins its note when the note was stored.
        const bool guardada = c.contagens.contains(QStringLiteral("TIPO50=1")) || c.contagens.contains(QStringLiteral("TIPO50=2"));
        // The item is stored either way. When its note stayed raw there is nothing in TIPO50 to
        // join, and the key is NULL.
        EXPECT_EQ(loja.Valor(QStringLiteral("SELECT CODIGONOTA FROM TIPO54")) == QStringLiteral("<null>"), !guardada)
            << c.codigo.toLatin1();
    }
    LojaSintegra loja;
    // The amounts are three fields of 13 digits with two decimals: 0000000010000 is 100.00 and
    // 0000000001800 is 18.00, the two read back below. Before them stand the number 108363 at
    // offsets 45-50 and the CFOP 1403 at 51-54, the same places as in a note.
    const QString l53 = QStringLiteral("5311222333000181ISENTO        20111108MG550011083631403T" "0000000010000" "0000000001800"
                                       "0000000000050" "N") + B(30);
    ASSERT_EQ(l53.size(), 126);
    const ResultadoSintegra r = loja.Importa(Arquivo({l53}));
    ASSERT_EQ(r.situacao, SituacaoSintegra::Importado) << r.motivo;
    EXPECT_EQ(loja.Valor(QStringLiteral("SELECT NUMERO || ' ' || CFOP || ' ' || BC_ICMS_SUBST || ' ' || ICMS_RETIDO FROM TIPO53")),
              QStringLiteral("108363 1403 100.00 18.00"));
}

// A blank CFOP or issuer does not stop a note from being read in layout 3, but the rest of its
// shape still has to hold. The cases blank the two fields apart and together, then spoil one
// character elsewhere to show that the note stays raw under the declared structure.
TEST(SintegraImportDispatch, LayoutThreeNotesWithABlankCfopOrIssuerUnderAnOlderStructureAreStoredAndTheBlankIssuersCounted) {
    // Layout 3's note with the CFOP (52-55), the issuer (56) or both blank.
    const QString semCfop = QString(L50).replace(51, 4, B(4));
    const QString semEmitente = QString(L50).replace(55, 1, B(1));
    const QString semAmbos = QString(L50).replace(51, 5, B(5));
    // The same note in layouts 1 and 2: a blank sub-series, the number at
    // 48-53 and a three-digit CFOP at 54-56; and one with that CFOP blank.
    const QString antigo = L50.left(45) + B(2) + QStringLiteral("037489") + QStringLiteral("510") + L50.mid(56);
    // Blanks in the old CFOP must not make this line pass for a layout 3 note. Read as layout 3 it
    // would have the number "  0374" and the CFOP "89  ", which is neither blank nor four digits.
    const QString antigoSemCfop = QString(antigo).replace(53, 3, B(3));
    // Layout 3's shape but for a character of the amounts (the first one,
    // position 57, or one inside), or the date.
    const QString primeiroValorComLetra = QString(semCfop).replace(56, 1, u'X');
    const QString valorComLetra = QString(semCfop).replace(70, 1, u'X');
    // Offsets 34-35 are the month of the date at 30-37, so this note is dated in a month 13.
    const QString dataInvalida = QString(semEmitente).replace(34, 2, QStringLiteral("13"));
    const QString aviso = QStringLiteral("o registro 10 declara a estrutura %1, mas os registros 50 estão na estrutura 3 "
                                         "(CFOP de 4 dígitos, emitente P/T): lidos na estrutura 3");
    // This tail follows the layout warning only when a note has a blank issuer, and counts those
    // against the notes of the file. With semAmbos, L50 and semCfop it says 1 of 3, because
    // semCfop still has its P.
    const QString contados = QStringLiteral("; %1 de %2 com emitente em branco, gravados vazios");
    struct Caso {
        const char* nome;
        QChar codigo;
        QStringList notas;
        QStringList gravadas;  // CFOP/issuer of each TIPO50 row, '-' for NULL
        QStringList avisos;
        int brutas;
    };
    // L54 joins a note by number, and a note without a CFOP then takes the 5102 of that item. When
    // a whole 5102 note is in the file the item goes to it, so the two notes with a blank CFOP
    // have no item to take one from and stay '-'.
    const Caso casos[] = {
        // The item (CFOP 5102) joins the note without CFOP, which takes it.
        {"blank CFOP under 1", u'1', {semCfop}, {"5102/P"}, {aviso.arg(1)}, 0},
        {"blank issuer under 2", u'2', {semEmitente, L50b}, {"5102/-", "5405/P"}, {aviso.arg(2) + contados.arg(1).arg(2)}, 0},
        // The item joins the whole note of its CFOP: the others keep none.
        {"both blank and a whole note", u'1', {semAmbos, L50, semCfop}, {"-/-", "5102/P", "-/P"},
         {aviso.arg(1) + contados.arg(1).arg(3)}, 0},
        {"whole notes only", u'2', {L50}, {"5102/P"}, {aviso.arg(2)}, 0},
        {"true layout 1", u'1', {antigo, antigoSemCfop}, {}, {}, 2},
        {"true layout 2", u'2', {antigo}, {}, {}, 1},
        {"a letter at the first amount's first position", u'1', {primeiroValorComLetra}, {}, {}, 1},
        {"a letter among the amounts", u'1', {valorComLetra}, {}, {}, 1},
        {"month 13", u'2', {dataInvalida}, {}, {}, 1},
        // Under structure 3 a blank CFOP is the file's own layout: no layout
        // warning.
        {"blank CFOP under 3", u'3', {semCfop}, {"5102/P"}, {}, 0},
    };
    for (const Caso& c : casos) {
        // A replacement of the wrong length would leave the note raw for its size, and a case that
        // expects a raw line would then test something else.
        for (const QString& l : c.notas) ASSERT_EQ(l.size(), 126) << c.nome;
        LojaSintegra loja;
        QString l10 = L10;
        l10[123] = c.codigo;
        const ResultadoSintegra r = loja.Importa(QStringList{l10, L11} + c.notas + QStringList{L54});
        ASSERT_EQ(r.situacao, SituacaoSintegra::Importado) << c.nome << ": " << r.motivo;
        EXPECT_EQ(loja.Coluna(QStringLiteral("SELECT COALESCE(CFOP, '-') || '/' || COALESCE(TIPOEMITENTE, '-') FROM TIPO50 "
                                             "ORDER BY CODIGO")),
                  c.gravadas)
            << c.nome;
        // The filter keeps the layout warning and drops those about the absent record 90 and about
        // notes without a CFOP, which these files also bring.
        EXPECT_EQ(r.avisos.filter(QStringLiteral("estrutura")), c.avisos) << c.nome;
        EXPECT_EQ(r.linhasBrutas, c.brutas) << c.nome;
        // The reason is the declared structure's, also for the letters and the month 13: a note
        // that does not fit layout 3 as a whole is reported under the older code and not by the
        // field that failed.
        if (c.brutas > 0)
            EXPECT_EQ(r.brutas.value(0), QStringLiteral("linha 3 (tipo 50): registro 50 sob o código de estrutura %1 não é gravado")
                                             .arg(c.codigo))
                << c.nome;
        // The note keeps its number, date and amounts; its item joins it.
        if (!c.gravadas.isEmpty()) {
            // NUMERO loses its leading zero, 037489 becoming 37489, and the total 0000000002650 is
            // stored as 26.50.
            EXPECT_EQ(loja.Valor(QStringLiteral("SELECT FIRST 1 NUMERO || ' ' || DATA || ' ' || VALORTOTAL FROM TIPO50 ORDER BY CODIGO")),
                      QStringLiteral("37489 2011-11-08 26.50"))
                << c.nome;
            EXPECT_NE(loja.Valor(QStringLiteral("SELECT CODIGONOTA FROM TIPO54")), QStringLiteral("<null>")) << c.nome;
        }
    }
}

// A note with a blank CFOP takes the one of its items when the stored ones agree, and keeps none
// when they differ, when one of them is blank or when it has no items. A note left with a CFOP
// whose first digit belongs to no list is named in a warning, whether that CFOP was in the file or
// taken from the items.
TEST(SintegraImportDispatch, NotesWithoutCfopAreNamedApartAndTakeTheOneCfopAllTheirItemsCarry) {
    // Note and item of a number and CFOP ("    " blank); items numbered.
    const auto nota = [](const char* numero, const char* cfop) {
        return QString(L50).replace(45, 6, QLatin1String(numero)).replace(51, 4, QLatin1String(cfop));
    };
    // The item number at offsets 34-36 has to be digits. Some cases pass 0A1 to have the line
    // refused by its layout and kept raw.
    const auto item = [](const char* numero, const char* cfop, const char* n) {
        return QString(L54).replace(21, 6, QLatin1String(numero)).replace(27, 4, QLatin1String(cfop)).replace(34, 3, QLatin1String(n));
    };
    const QString fora = QStringLiteral("%1 nota(s) sem CFOP: fora das listas de entradas e saídas e da estimativa de caixa "
                                        "(número(s) %2)");
    // Both messages can be due for one file and then form a single warning joined by "; ". In the
    // case with three notes, 37490 stays without a CFOP while 37489 takes 5405 from its item.
    const QString tomadas = QStringLiteral("%1 nota(s) sem CFOP gravada(s) com o CFOP de todos os seus itens (registro 54): %2");
    struct Caso {
        const char* nome;
        QChar estrutura;
        QStringList linhas;     // between record 11 and record 90
        QStringList gravados;   // CFOP of each TIPO50 row, '-' for none
        QStringList avisos;     // but those of record 90
        // It stands last and has a default, so the cases without a raw line can leave it out.
        int brutas = 0;         // lines kept raw
    };
    // Among the first digits, 1 and 7 are in a list while 4, 9 and a blank are not, which gives 3
    // notes named in file order. The CFOP 8102 shows the two steps apart: the note takes it from
    // its item and is still named as outside the lists. A CFOP of zeros is stored as 0 and not as
    // NULL, and is named all the same.
    const Caso casos[] = {
        {"a note without items", u'3', {nota("037489", "    ")}, {"-"}, {fora.arg(1).arg("37489")}},
        {"items of one CFOP", u'3', {nota("037489", "    "), item("037489", "1102", "001"), item("037489", "1102", "002")},
         {"1102"}, {tomadas.arg(1).arg("37489 (1102)")}},
        {"items of two CFOPs", u'3', {nota("037489", "    "), item("037489", "1102", "001"), item("037489", "5102", "002")},
         {"-"}, {fora.arg(1).arg("37489")}},
        {"an item without CFOP beside one with", u'3',
         {nota("037489", "    "), item("037489", "    ", "001"), item("037489", "1102", "002")}, {"-"}, {fora.arg(1).arg("37489")}},
        // The item of the whole note joins that one, not the note without.
        {"two without and a whole one", u'3',
         {nota("037489", "    "), nota("037490", "    "), nota("037491", "5102"), item("037489", "5405", "001"),
          item("037491", "5102", "001")},
         {"5405", "-", "5102"}, {fora.arg(1).arg("37490") + QStringLiteral("; ") + tomadas.arg(1).arg("37489 (5405)")}},
        {"named in file order", u'3', {nota("037492", "    "), nota("037489", "    "), nota("037490", "1102")},
         {"-", "-", "1102"}, {fora.arg(2).arg("37492, 37489")}},
        // The lists take a note by the first digit of its CFOP as stored:
        // one of no entry's or exit's is named as a blank one is.
        {"a CFOP of zeros", u'3', {nota("037489", "0000")}, {"0"}, {fora.arg(1).arg("37489")}},
        {"first digits no list takes among whole notes", u'3',
         {nota("037489", "1102"), nota("037490", "4102"), nota("037491", "    "), nota("037492", "9999"), nota("037493", "7101")},
         {"1102", "4102", "-", "9999", "7101"}, {fora.arg(3).arg("37490, 37491, 37492")}},
        {"a CFOP no list takes, taken from the items", u'3', {nota("037489", "    "), item("037489", "8102", "001")},
         {"8102"}, {fora.arg(1).arg("37489") + QStringLiteral("; ") + tomadas.arg(1).arg("37489 (8102)")}},
        // An item kept raw (its item number is none) is no item of the note.
        {"the one item kept raw", u'3', {nota("037489", "    "), item("037489", "1102", "0A1")}, {"-"},
         {fora.arg(1).arg("37489")}, 1},
        {"an item kept raw beside a stored one", u'3',
         {nota("037489", "    "), item("037489", "5102", "0A1"), item("037489", "1102", "002")}, {"1102"},
         {tomadas.arg(1).arg("37489 (1102)")}, 1},
        {"whole notes only", u'3', {nota("037489", "1102"), item("037489", "1102", "001")}, {"1102"}, {}},
        // Under an older structure the blank issuer stays in the layout's
        // warning, the missing CFOP in its own.
        {"blank issuer and CFOP under 1", u'1', {QString(nota("037489", "    ")).replace(55, 1, u' ')}, {"-"},
         {QStringLiteral("o registro 10 declara a estrutura 1, mas os registros 50 estão na estrutura 3 (CFOP de 4 dígitos, "
                         "emitente P/T): lidos na estrutura 3; 1 de 1 com emitente em branco, gravados vazios"),
          fora.arg(1).arg("37489")}},
    };
    for (const Caso& c : casos) {
        for (const QString& l : c.linhas) ASSERT_EQ(l.size(), 126) << c.nome;
        LojaSintegra loja;
        QString l10 = L10;
        l10[123] = c.estrutura;
        const ResultadoSintegra r = loja.Importa(QStringList{l10, L11} + c.linhas + QStringList{L90});
        ASSERT_EQ(r.situacao, SituacaoSintegra::Importado) << c.nome << ": " << r.motivo;
        // The items numbered 0A1 are the raw lines counted here, and they have no say in the CFOP.
        // In "an item kept raw beside a stored one" the raw 5102 does not break the agreement, and
        // the note takes 1102 from the stored item.
        EXPECT_EQ(r.linhasBrutas, c.brutas) << c.nome << ": " << r.brutas.join(u'\n');
        EXPECT_EQ(loja.Coluna(QStringLiteral("SELECT COALESCE(CFOP, '-') FROM TIPO50 ORDER BY CODIGO")), c.gravados) << c.nome;
        QStringList avisos;
        // The cases hold from one to five notes against the one that L90 declares, so a warning
        // about record 90 comes and goes with them. It has a test of its own and is dropped here.
        for (const QString& a : r.avisos)
            if (!a.startsWith(QLatin1String("registro 90"))) avisos << a;
        EXPECT_EQ(avisos, c.avisos) << c.nome;
        // Every item still joins a note of its number.
        EXPECT_EQ(loja.Valor(QStringLiteral("SELECT COUNT(*) FROM TIPO54 I WHERE NOT EXISTS (SELECT 1 FROM TIPO50 N WHERE "
                                            "N.CODIGO = I.CODIGONOTA AND N.NUMERO = I.NUMERO)")),
                  QStringLiteral("0"))
            << c.nome;
    }
}

// Positions in the reason count from 1, so index 60 is reported as 61 and index 30 as 31. One NUL
// falls among the amounts of a note and the other in a product code, yet both lines are refused
// for the NUL itself and not for the field it is in.
TEST(SintegraImportDispatch, ALineWithANulByteIsKeptRawNamingItsLineAndByte) {
    QString l75nul = L75;
    l75nul[30] = QChar(0);
    QString l50nul = L50;
    l50nul[60] = QChar(0);
    // The count below proves that both NULs reach the bytes. Had a conversion stopped at one, the
    // test would run on a shorter file without showing it.
    const QByteArray bytes = (Arquivo({L50, l50nul, l75nul}).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
    ASSERT_EQ(bytes.count('\0'), 2);
    LojaSintegra loja;
    const ResultadoSintegra r = loja.ImportaBytes(bytes);
    ASSERT_EQ(r.situacao, SituacaoSintegra::Importado) << r.motivo;
    EXPECT_EQ(r.brutas, (QStringList{QStringLiteral("linha 4 (tipo 50): byte NUL na posição 61"),
                                     QStringLiteral("linha 5 (tipo 75): byte NUL na posição 31")}));
    EXPECT_EQ(loja.Contagens(), (QStringList{"TIPO10=1", "TIPO11=1", "TIPO50=1", "TIPO90=1", "TIPONAOPREV=2"}));
    // No NUL reaches the store: the raw text shows a blank in its place.
    EXPECT_EQ(loja.Coluna(QStringLiteral("SELECT TEXTOREG FROM TIPONAOPREV ORDER BY CODIGO")),
              (QStringList{QString(l50nul).replace(60, 1, u' '), QString(l75nul).replace(30, 1, u' ')}));

    // A record 10 with one refuses the file, naming it; nothing is written.
    QString l10nul = L10;
    l10nul[100] = QChar(0);
    LojaSintegra outra;
    // A NUL in another record costs one raw line. In record 10, which decides whether the file is
    // read at all, it refuses the whole file.
    const ResultadoSintegra recusa = outra.Importa(QStringList{l10nul, L11, L50, L90});
    EXPECT_EQ(recusa.situacao, SituacaoSintegra::Recusado);
    EXPECT_EQ(recusa.motivo, QStringLiteral("registro 10 ilegível: linha 1, byte NUL na posição 101"));
    EXPECT_TRUE(outra.Contagens().isEmpty()) << outra.Contagens().join(u' ');
}

// None of these faults refuses the file. Each brings its warning, and the lists are compared
// whole, so one warning too many fails as well. Purpose and nature are the codes at offsets 125
// and 124 of record 10.
TEST(SintegraImportDispatch, TotalsThatDisagreeAMissingRecord90AndCodesOutOfTheListsAreWarnedAndTheFileStored) {
    QString finalidade0 = L10;
    finalidade0[125] = u'0';
    QString naturezaEmBranco = L10;
    naturezaEmBranco[124] = u' ';
    // Record 90 declaring 50 and 99 (all records) over two lines.
    const QString l90a = QString(L90).replace(30, 20, QStringLiteral("5000000002" "9900000006")).replace(125, 1, QStringLiteral("2"));
    // The twenty characters replaced in l90a hold two totals, type 50 with 2 and type 99 with 6;
    // this line adds type 54 with 1. The two lines are checked together: 50 and 54 agree, while
    // 99, the total of the file, meets 7 lines (10, 11, 50, 50, 54, 90, 90).
    const QString l90b = QString(L90).replace(30, 10, QStringLiteral("5400000001")).replace(125, 1, QStringLiteral("2"));
    struct Caso {
        const char* nome;
        QStringList linhas;
        QStringList avisos;
    };
    const Caso casos[] = {
        {"totals that agree", {L10, L11, L50, L54, L90}, {}},
        {"one note more than declared", {L10, L11, L50, L50b, L54, L90},
         {"registro 90: o tipo 50 declara 1 registros, o arquivo tem 2"}},
        {"two records 90, each pair checked", {L10, L11, L50, L50b, L54, l90a, l90b},
         {"registro 90: o tipo 99 declara 6 registros, o arquivo tem 7"}},
        {"cut before its record 90", {L10, L11, L50, L54}, {"o arquivo não tem registro 90 (encerramento): pode ter sido cortado"}},
        {"purpose 0", {finalidade0, L11, L50, L54, L90}, {"registro 10: código de finalidade '0' fora da tabela (1, 2, 3 ou 5)"}},
        {"blank nature", {naturezaEmBranco, L11, L50, L54, L90},
         {"registro 10: código de natureza das operações '' fora da tabela (1, 2 ou 3)"}},
    };
    for (const Caso& c : casos) {
        LojaSintegra loja;
        const ResultadoSintegra r = loja.Importa(c.linhas);
        ASSERT_EQ(r.situacao, SituacaoSintegra::Importado) << c.nome << ": " << r.motivo.toStdString();
        EXPECT_EQ(r.avisos, c.avisos) << c.nome;
        // The notes stored are those the file holds, also where record 90 declares another number.
        EXPECT_EQ(loja.Valor(QStringLiteral("SELECT COUNT(*) FROM TIPO50")), QString::number(c.linhas.count(L50) + c.linhas.count(L50b)))
            << c.nome;
    }
}

TEST(SintegraImportDispatch, AFileWrittenInUtf8IsReadAsUtf8WithAWarning) {
    // The new text has the nine characters of "PRODUTO 1", but Ç and Ú take two bytes each in
    // UTF-8: the line is 126 characters and 128 bytes. It can be stored only if its width is
    // checked after decoding.
    const QString l75 = QString(L75).replace(QStringLiteral("PRODUTO 1"), QStringLiteral("AÇÚCAR 1 "));
    ASSERT_EQ(l75.size(), 126);
    for (const bool utf8 : {true, false}) {
        const QString texto = Arquivo({l75}).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
        // For Ç and Ú Latin-1 and Windows-1252 give the same bytes, so toLatin1 serves for the
        // code-page file.
        const QByteArray bytes = utf8 ? texto.toUtf8() : texto.toLatin1();
        const QStringList avisos = ExameDosBytes(bytes).avisos;
        EXPECT_EQ(avisos.size(), utf8 ? 1 : 0);
        LojaSintegra loja;
        const ResultadoSintegra r = loja.ImportaBytes(bytes, QStringLiteral("70220389000166"), QStringLiteral("2011"), false,
                                                      false, [&](ImportacaoSintegra& imp) { imp.AvisosArquivo = avisos; });
        ASSERT_EQ(r.situacao, SituacaoSintegra::Importado) << r.motivo.toStdString();
        // Stored as written, in either encoding; the UTF-8 one said first.
        EXPECT_EQ(loja.Valor(QStringLiteral("SELECT TRIM(DESCRICAO) FROM TIPO75")), QStringLiteral("AÇÚCAR 1")) << utf8;
        // Compared as a truth value: the first warning has to be this one for the UTF-8 file and
        // must not be for the other. value(0) gives an empty string when there is no warning.
        EXPECT_EQ(r.avisos.value(0) == QStringLiteral("linha 3: o arquivo está codificado em UTF-8, não em Windows-1252: "
                                                      "linhas em UTF-8 lidas como UTF-8"),
                  utf8);
    }
}

// The encoding is settled per line. A line with letters beyond ASCII that is valid UTF-8 as a
// whole is read as UTF-8, another one in the code page. Pure ASCII reads the same in both and
// brings no warning; otherwise the warning comes once and names the first UTF-8 line.
TEST(SintegraImportDispatch, EachLineIsReadInTheEncodingItWasWrittenIn) {
    const auto utf8 = [](const char* t) { return QString::fromUtf8(t).toUtf8(); };
    // "\xC9" is É and "\x80" € in the code page; neither starts valid UTF-8
    // here.
    const QByteArray cp1 = "10CAF\xC9";
    const QByteArray cp2 = "75\x80 5";
    struct Caso {
        const char* nome;
        QByteArray bytes;
        QStringList linhas;
        QStringList avisos;
    };
    const QString aviso = QStringLiteral("linha %1: o arquivo está codificado em UTF-8, não em Windows-1252: linhas em UTF-8 "
                                         "lidas como UTF-8");
    const QString semFim = QStringLiteral("linha %1: última linha sem fim de linha: o arquivo pode estar cortado");
    const Caso casos[] = {
        {"code page only", cp1 + "\r\n" + cp2 + "\r\n", {"10CAFÉ", "75€ 5"}, {}},
        {"ASCII only, last line without its end", "10ABC\n75XYZ", {"10ABC", "75XYZ"}, {semFim.arg(2)}},
        {"UTF-8 only", utf8("10CAFÉ") + "\n" + utf8("75€ 5") + "\n", {"10CAFÉ", "75€ 5"}, {aviso.arg(1)}},
        // One line of each kind, CR LF, CR and LF ends, and an empty line.
        {"one UTF-8 line among code-page lines", cp1 + "\r\n" + utf8("11AÇÚCAR") + "\r" + "\r\n" + cp2 + "\n" + utf8("75€"),
         {"10CAFÉ", "11AÇÚCAR", "", "75€ 5", "75€"}, {aviso.arg(2), semFim.arg(5)}},
        // UTF-8 letters and a lone code-page byte on one line: the code page.
        {"a line that is not valid UTF-8 as a whole", utf8("10Ç") + "\xC9\r\n", {"10Ã‡É"}, {}},
    };
    for (const Caso& c : casos) {
        // The same bytes go through the line reader and through the first reading, and the two
        // must agree on the number of lines and on the first of them.
        EXPECT_EQ(LinhasDosBytes(c.bytes), c.linhas) << c.nome;
        const ExameSintegra e = ExameDosBytes(c.bytes);
        EXPECT_EQ(e.avisos, c.avisos) << c.nome;
        EXPECT_EQ(e.linhas, c.linhas.size()) << c.nome;
        EXPECT_EQ(e.primeira, c.linhas.value(0)) << c.nome;
    }
}

TEST(SintegraImportRefusal, AFileRecord10RefusesIsNotReadAndNothingIsWritten) {
    struct Caso {
        const char* nome;
        QStringList linhas;
        QString cnpj;
        QString ano;
        QString motivo;
    };
    // An empty motivo marks the record that is too short, for which only the start of the message
    // is checked. In the first case a good record 10 stands on the second line and does not help:
    // the file is judged by its first.
    const Caso casos[] = {
        {"first line of another type", {L11, L10, L90}, "70220389000166", "2011",
         "não é arquivo SINTEGRA: a primeira linha não é o registro 10"},
        {"another CNPJ", Arquivo({L50}), "11222333000181", "2011",
         "arquivo não corresponde a este CNPJ (11222333000181) != (70220389000166)"},
        {"another year", Arquivo({L50}), "70220389000166", "2012", "arquivo não corresponde a este exercício"},
        {"record 10 too short", {L10.left(120), L11, L90}, "70220389000166", "2011", ""},
        {"an empty file", {}, "70220389000166", "2011", "não é arquivo SINTEGRA: arquivo vazio"},
    };
    for (const Caso& c : casos) {
        LojaSintegra loja;
        // A file imported before stays as it was, also after a clearing.
        ASSERT_EQ(loja.Importa(Arquivo({L75})).situacao, SituacaoSintegra::Importado);
        const QStringList antes = loja.Contagens();
        // The run asks for a clearing, so the counts compared below also show that a refused file
        // does not cost the data already stored.
        const ResultadoSintegra r = loja.Importa(c.linhas, c.cnpj, c.ano, true);
        EXPECT_EQ(r.situacao, SituacaoSintegra::Recusado) << c.nome;
        // The lines the file holds, counted before its first is read.
        EXPECT_EQ(r.linhas, c.linhas.size()) << c.nome;
        if (!c.motivo.isEmpty()) EXPECT_EQ(r.motivo, c.motivo) << c.nome;
        else EXPECT_TRUE(r.motivo.startsWith(QStringLiteral("registro 10 ilegível"))) << r.motivo;
        EXPECT_EQ(loja.Contagens(), antes) << c.nome;
    }
}

TEST(SintegraImportRefusal, ACnpjWithALeadingZeroAndALongerRecord10Pass) {
    // The CNPJ begins with a zero, which has to survive the comparison between record 10 and the
    // CNPJ of the run.
    LojaSintegra loja(QStringLiteral("01234567000189"), QStringLiteral("2011"));
    // The X makes record 10 one character too long. Characters beyond 126 are left out with a
    // warning, whereas a record 10 that is too short refuses the file.
    QString l10 = QString(L10).replace(2, 14, QStringLiteral("01234567000189")) + QStringLiteral("X");
    const ResultadoSintegra r = loja.Importa({l10, L11, L90}, QStringLiteral("01234567000189"));
    ASSERT_EQ(r.situacao, SituacaoSintegra::Importado) << r.motivo;
    // Record 90 still carries the other CNPJ, and since this list is complete, that brings no
    // warning. The second warning comes from L90 declaring one note in a file that has none.
    EXPECT_EQ(r.avisos, (QStringList{QStringLiteral("registro 10 de 127 caracteres: lidos os primeiros 126"),
                                     QStringLiteral("registro 90: o tipo 50 declara 1 registros, o arquivo tem 0")}));
    EXPECT_EQ(loja.Contagens(), (QStringList{"TIPO10=1", "TIPO11=1", "TIPO90=1"}));
}

// Both halves run with clearing and replacement switched on, over a store that already holds a
// file of this period. Giving up has to bring back the rows removed as well as take away the new
// ones, which equal counts before and after show.
TEST(SintegraImportUnit, AFailureInTheLastLineOrACancelLeaveTheStoreAsItWas) {
    LojaSintegra loja;
    ASSERT_EQ(loja.Importa(QStringList{L10, L11, L75}).situacao, SituacaoSintegra::Importado);
    const QStringList antes = loja.Contagens();
    // The database refuses the last line's row.
    loja.Sql(QStringLiteral("CREATE EXCEPTION E_TESTE 'recusado pelo teste'"));
    loja.Sql(QStringLiteral("CREATE TRIGGER T_TESTE FOR TIPO90 BEFORE INSERT AS BEGIN EXCEPTION E_TESTE; END"));
    const QStringList linhas = Arquivo({L50, L54, L60M, L60A, QStringLiteral("88") + B(124)});
    ResultadoSintegra r = loja.Importa(linhas, QStringLiteral("70220389000166"), QStringLiteral("2011"), true, true);
    EXPECT_EQ(r.situacao, SituacaoSintegra::Erro);
    EXPECT_NE(r.motivo.indexOf(QLatin1String("recusado pelo teste")), -1) << r.motivo;
    EXPECT_EQ(r.linhaFalha, linhas.size());
    EXPECT_EQ(loja.Contagens(), antes);
    // With the trigger gone, only the cancel can stop the next run.
    loja.Sql(QStringLiteral("DROP TRIGGER T_TESTE"));

    // A cancel before line 5: nothing of the file stays, the clearing neither.
    r = loja.Importa(linhas, QStringLiteral("70220389000166"), QStringLiteral("2011"), true, true,
                     [](ImportacaoSintegra& imp) {
                         imp.AoLerLinha = [&imp](int n) {
                             if (n == 4) imp.Interrompe.store(true);
                         };
                     });
    EXPECT_EQ(r.situacao, SituacaoSintegra::Erro);
    // A cancel ends in the same state, Erro, as a failure; interrompida is what tells them apart.
    EXPECT_TRUE(r.interrompida);
    EXPECT_EQ(loja.Contagens(), antes);
}

TEST(SintegraImportUnit, TheClearingEmptiesRawLinesTooAndTheSameFileTwiceIsRefusedOrReplaced) {
    LojaSintegra loja;
    const QStringList linhas = Arquivo({L50, L54, QStringLiteral("88") + B(124)});
    ASSERT_EQ(loja.Importa(linhas).situacao, SituacaoSintegra::Importado);
    const QStringList uma = loja.Contagens();
    EXPECT_EQ(uma, (QStringList{"TIPO10=1", "TIPO11=1", "TIPO50=1", "TIPO54=1", "TIPO90=1", "TIPONAOPREV=1"}));

    // Neither clearing nor replacement is asked for, so a file of the same CNPJ and period is
    // refused.
    ResultadoSintegra r = loja.Importa(linhas);
    EXPECT_EQ(r.situacao, SituacaoSintegra::Recusado);
    EXPECT_EQ(r.motivo, QStringLiteral("arquivo já importado (mesmo CNPJ e período)"));
    EXPECT_EQ(loja.Contagens(), uma);

    // With substitui the new file takes the place of the earlier one. The counts are then the same
    // as before, so the checks that follow compare keys to find rows left over from the first
    // file.
    r = loja.Importa(linhas, QStringLiteral("70220389000166"), QStringLiteral("2011"), false, true);
    EXPECT_EQ(r.situacao, SituacaoSintegra::Importado) << r.motivo;
    EXPECT_EQ(loja.Contagens(), uma);
    // Every row left belongs to the new file.
    const QString cod10 = loja.Valor(QStringLiteral("SELECT CODIGO FROM TIPO10"));
    EXPECT_EQ(loja.Coluna(QStringLiteral("SELECT DISTINCT CODTIPO10 FROM TIPONAOPREV")), QStringList{cod10});
    EXPECT_EQ(loja.Valor(QStringLiteral("SELECT CODIGONOTA FROM TIPO54")), loja.Valor(QStringLiteral("SELECT CODIGO FROM TIPO50")));

    // Another period of the same CNPJ sits beside it; a clearing leaves only
    // the new file, raw lines included.
    QStringList outro = {QString(L10).replace(107, 16, QStringLiteral("2011120120111231")), L11, L90};
    ASSERT_EQ(loja.Importa(outro).situacao, SituacaoSintegra::Importado);
    EXPECT_EQ(loja.Conta(QStringLiteral("TIPO10")), 2);
    // The same file was stored just before and substitui is false, yet it is not refused: the
    // clearing takes the earlier rows away first. The raw row of the first file goes too, so
    // TIPONAOPREV is absent from the counts.
    ASSERT_EQ(loja.Importa(outro, QStringLiteral("70220389000166"), QStringLiteral("2011"), true).situacao,
              SituacaoSintegra::Importado);
    EXPECT_EQ(loja.Contagens(), (QStringList{"TIPO10=1", "TIPO11=1", "TIPO90=1"}));
}

TEST(SintegraImportRefusal, AFileThatCannotBeReadFailsNamingWhyAndNothingIsWritten) {
    LojaSintegra loja;
    ASSERT_EQ(loja.Importa(Arquivo({L75})).situacao, SituacaoSintegra::Importado);
    const QStringList antes = loja.Contagens();
    // A file that cannot be opened ends as Erro and not as Recusado, since there was no content to
    // judge. Clearing is asked for here as well, and the earlier rows must still be there
    // afterwards.
    const ResultadoSintegra r = loja.ImportaArquivo(loja.pasta.file(QStringLiteral("nao_existe.txt")),
                                                    QStringLiteral("70220389000166"), QStringLiteral("2011"), true);
    EXPECT_EQ(r.situacao, SituacaoSintegra::Erro);
    EXPECT_TRUE(r.motivo.startsWith(QStringLiteral("arquivo não pode ser lido: "))) << r.motivo;
    EXPECT_EQ(loja.Contagens(), antes);
}

// The module has two ways in: ImportaTxtSintegra puts its questions to the user, while
// ImportaTxtSintegraDaPasta asks nothing and skips a file already imported. The scripted dialogs
// hold the answers prepared for them and record the questions, so the answers have to be queued
// before each call and in the order of the questions.
TEST(SintegraImportModule, OneFileAsksBeforeReadingAndAFolderSkipsAFileImportedBefore) {
    LojaSintegra loja;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    // The settings are shared state that AbreBancoDados depends on, so they are filled before the
    // module opens the store.
    loja.ApontaModulo();
    const QString arquivo = loja.pasta.file(QStringLiteral("arquivo.txt"));
    {
        // Leaving the block closes the file, which writes out what is buffered before the module
        // reads it.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((Arquivo({L50, L54}).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    }
    {
        // The module gets a block of its own so that it is destroyed before IbTabGeraSinte() is
        // reset at the end.
        Tdmdbsint dm;
        dm.PastaLog = loja.pasta.file(QStringLiteral("logs"));
        dm.AbreBancoDados();
        // Answers "apaga dados atuais?", which is asked even though the store is still empty.
        dialogos.answerNo();
        ResultadoSintegra r = dm.ImportaTxtSintegra(arquivo, nullptr);
        ASSERT_EQ(r.situacao, SituacaoSintegra::Importado) << r.motivo;
        EXPECT_EQ(dialogos.questions(), QStringList{QStringLiteral("apaga dados atuais?")});
        EXPECT_TRUE(QFile::exists(dm.UltimoArquivoLog));
        EXPECT_TRUE(dm.UltimoLog.contains(QStringLiteral("IMPORTADO")));
        const QStringList uma = loja.Contagens();

        // Again: the question, and No stops it before a line is read.
        dialogos.clear();
        // The first No keeps the current data, the second declines to replace the file imported
        // before; the run then ends as Recusado.
        dialogos.answerNo().answerNo();
        r = dm.ImportaTxtSintegra(arquivo, nullptr);
        EXPECT_EQ(r.situacao, SituacaoSintegra::Recusado);
        ASSERT_EQ(dialogos.questions().size(), 2);
        EXPECT_TRUE(dialogos.questions()[1].startsWith(QStringLiteral("este arquivo (mesmo CNPJ e período) já foi importado")));
        EXPECT_EQ(loja.Contagens(), uma);

        // In a folder nothing is asked: skipped.
        dialogos.clear();
        r = dm.ImportaTxtSintegraDaPasta(arquivo, nullptr);
        EXPECT_EQ(r.situacao, SituacaoSintegra::Recusado);
        EXPECT_TRUE(dialogos.questions().isEmpty());
        EXPECT_TRUE(dm.UltimoLog.contains(QStringLiteral("arquivo já importado (mesmo CNPJ e período)")));
        EXPECT_EQ(loja.Contagens(), uma);
        // A file of the folder that cannot be read fails, naming why.
        r = dm.ImportaTxtSintegraDaPasta(loja.pasta.file(QStringLiteral("nao_existe.txt")), nullptr);
        EXPECT_EQ(r.situacao, SituacaoSintegra::Erro);
        EXPECT_TRUE(r.motivo.startsWith(QStringLiteral("arquivo não pode ser lido: "))) << r.motivo;
        EXPECT_TRUE(dialogos.questions().isEmpty());
        EXPECT_EQ(loja.Contagens(), uma);

        // The module's own queries see what the run committed.
        EXPECT_EQ(dm.CodigoEstrutura(loja.Valor(QStringLiteral("SELECT CODIGO FROM TIPO10"))), 3);
        // A key that is not in TIPO10 gives -1, which cannot be taken for a structure code.
        EXPECT_EQ(dm.CodigoEstrutura(QStringLiteral("999")), -1);
        EXPECT_TRUE(dm.ExisteView(QStringLiteral("CADPRODUTOS")));
    }
    // IbTabGeraSinte() outlives the module, so its database and transaction are set to null before
    // another test can use it. The tests here that open the store through the module all end this
    // way.
    IbTabGeraSinte().AtribuiDb(nullptr);
    IbTabGeraSinte().AtribuiTr(nullptr);
}

TEST(SintegraImportModule, AFileWhosePeriodOverlapsAnEarlierOneIsNamedBeforeAnythingIsWrittenAndTheUserChooses) {
    // Record 10 of another period (days from position 108) and purpose.
    auto periodo = [](const char* dias, QChar finalidade = u'1') {
        // The sixteen characters from offset 107 are the first and the last day, and offset 125 is
        // the purpose. periodo("2011110720111109", u'2') is thus a rectifying file for 7 to 9
        // November 2011.
        QString l10 = QString(L10).replace(107, 16, QString::fromLatin1(dias));
        l10[125] = finalidade;
        return l10;
    };
    const QString anterior = periodo("2011110720111108");
    struct Caso {
        const char* nome;
        QString l10;
        QList<bool> respostas;  // after "apaga dados atuais?"
        const char* pergunta;   // the start of the first question after it, "" for none
        SituacaoSintegra situacao;
        QStringList periodos;   // the TIPO10 rows after it
    };
    const QStringList so1 = {"2011-11-07 2011-11-08"};
    const QStringList so2 = {"2011-11-07 2011-11-09"};
    const QStringList ambos = {"2011-11-07 2011-11-08", "2011-11-07 2011-11-09"};
    // The questions follow the purpose. An overlapping normal file brings two: replace and, on No,
    // store beside. A rectifying file brings one, and No cancels it; an additive file brings one,
    // and Yes stores it beside the other. Both ends of a period belong to it: against 7 to 8
    // November a file that starts on the 8th overlaps, one that starts on the 9th does not.
    const Caso casos[] = {
        {"overlapping, replaced", periodo("2011110720111109"), {true}, "o período deste arquivo se sobrepõe", SituacaoSintegra::Importado, so2},
        {"overlapping, kept beside", periodo("2011110720111109"), {false, true}, "o período deste arquivo se sobrepõe",
         SituacaoSintegra::Importado, ambos},
        {"overlapping, cancelled", periodo("2011110720111109"), {false, false}, "o período deste arquivo se sobrepõe",
         SituacaoSintegra::Recusado, so1},
        {"the same period, not replaced", anterior, {false}, "este arquivo (mesmo CNPJ e período) já foi importado",
         SituacaoSintegra::Recusado, so1},
        {"rectifying", periodo("2011110720111109", u'2'), {true}, "este arquivo é retificador", SituacaoSintegra::Importado, so2},
        {"rectifying, cancelled", periodo("2011110720111109", u'2'), {false}, "este arquivo é retificador",
         SituacaoSintegra::Recusado, so1},
        {"additive", periodo("2011110720111109", u'3'), {true}, "este arquivo é aditivo", SituacaoSintegra::Importado, ambos},
        {"a period of its own", periodo("2011111020111111"), {}, "", SituacaoSintegra::Importado,
         {"2011-11-07 2011-11-08", "2011-11-10 2011-11-11"}},
        // Periods that share one day at either end overlap; the day after does not.
        {"starts on the day the earlier ends", periodo("2011110820111110"), {false, false}, "o período deste arquivo se sobrepõe",
         SituacaoSintegra::Recusado, so1},
        {"ends on the day the earlier starts", periodo("2011110120111107"), {false, false}, "o período deste arquivo se sobrepõe",
         SituacaoSintegra::Recusado, so1},
        {"starts the day after the earlier ends", periodo("2011110920111110"), {}, "", SituacaoSintegra::Importado,
         {"2011-11-07 2011-11-08", "2011-11-09 2011-11-10"}},
    };
    for (const Caso& c : casos) {
        LojaSintegra loja;
        // The earlier file goes in without the module, so no dialog is involved and each case
        // starts from the same single period.
        ASSERT_EQ(loja.Importa(QStringList{anterior, L11, L50, L54, L90}).situacao, SituacaoSintegra::Importado);
        ui::ScriptedDialogs dialogos;
        ui::DialogsScope escopo{dialogos};
        loja.ApontaModulo();
        const QString arquivo = loja.pasta.file(QStringLiteral("novo.txt"));
        {
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write((QStringList{c.l10, L11, L50, L54, L90}.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        }
        {
            Tdmdbsint dm;
            dm.AbreBancoDados();
            // No to the clearing. Yes would empty the store and leave no earlier period to
            // overlap.
            dialogos.answerNo();
            for (bool b : c.respostas) dialogos.answerQuestion(b);
            const ResultadoSintegra r = dm.ImportaTxtSintegra(arquivo, nullptr);
            EXPECT_EQ(r.situacao, c.situacao) << c.nome << ": " << r.motivo.toStdString();
            const QStringList perguntas = dialogos.questions();
            // The number of questions must match the answers of the case, so a question skipped or
            // one too many shows here before their texts are looked at.
            ASSERT_EQ(perguntas.size(), 1 + c.respostas.size()) << c.nome;
            // pergunta is a C string, and an empty one marks the cases where nothing is asked
            // after the clearing question.
            if (*c.pergunta) {
                EXPECT_TRUE(perguntas.at(1).startsWith(QString::fromUtf8(c.pergunta))) << c.nome << ": " << perguntas.at(1).toStdString();
                // The earlier file is named by its period.
                if (!QString::fromUtf8(c.pergunta).contains(QStringLiteral("mesmo CNPJ")))
                    EXPECT_TRUE(perguntas.at(1).contains(QStringLiteral("07/11/2011 a 08/11/2011"))) << c.nome;
            }
        }
        // Where both files stay their last days differ, so ordering by DATAFINAL gives one fixed
        // sequence. The earlier file comes first, also when both start on the 7th.
        EXPECT_EQ(loja.Coluna(QStringLiteral("SELECT DATAINICIAL || ' ' || DATAFINAL FROM TIPO10 ORDER BY DATAFINAL")), c.periodos)
            << c.nome;
        // Every file stored keeps its own note; none of a file replaced stays.
        EXPECT_EQ(loja.Conta(QStringLiteral("TIPO50")), c.periodos.size()) << c.nome;
        // Looks for notes whose file is gone. The count above would not notice an orphan that
        // stood in for a lost note.
        EXPECT_EQ(loja.Valor(QStringLiteral("SELECT COUNT(*) FROM TIPO50 WHERE CODTIPO10 NOT IN (SELECT CODIGO FROM TIPO10)")),
                  QStringLiteral("0"))
            << c.nome;
        IbTabGeraSinte().AtribuiDb(nullptr);
        IbTabGeraSinte().AtribuiTr(nullptr);
    }

    // A run that asks nothing refuses an overlapping normal file, replaces
    // with a rectifying one and adds an additive one.
    for (const auto& [finalidade, situacao, linhasTipo10] :
         {std::tuple{QChar(u'1'), SituacaoSintegra::Recusado, 1}, std::tuple{QChar(u'2'), SituacaoSintegra::Importado, 1},
          std::tuple{QChar(u'3'), SituacaoSintegra::Importado, 2}}) {
        LojaSintegra loja;
        ASSERT_EQ(loja.Importa(QStringList{anterior, L11, L50, L54, L90}).situacao, SituacaoSintegra::Importado);
        // Neither limpa nor substitui is set, so the purpose alone decides: 1 is refused and
        // leaves one TIPO10 row, 2 replaces and also leaves one, 3 adds and leaves two.
        const ResultadoSintegra r = loja.Importa(QStringList{periodo("2011110720111109", finalidade), L11, L50, L54, L90});
        EXPECT_EQ(r.situacao, situacao) << finalidade.toLatin1();
        EXPECT_EQ(loja.Conta(QStringLiteral("TIPO10")), linhasTipo10) << finalidade.toLatin1();
        if (situacao == SituacaoSintegra::Recusado)
            EXPECT_EQ(r.motivo, QStringLiteral("o período do arquivo se sobrepõe ao de arquivo já importado: "
                                               "07/11/2011 a 08/11/2011 (finalidade 1, lote 1)"));
    }
}

TEST(SintegraImportModule, TheClearingOfTheModuleEmptiesTheTablesAndRestartsTheirKeysAndThePoolLendsSixtyPairs) {
    LojaSintegra loja;
    // Fills several tables, the raw one included, so that the clearing has rows to remove and
    // generators to set back.
    ASSERT_EQ(loja.Importa(Arquivo({L50, L54, QStringLiteral("88") + B(124)})).situacao, SituacaoSintegra::Importado);
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    loja.ApontaModulo();
    {
        Tdmdbsint dm;
        dm.AbreBancoDados();
        dm.ApagaConteudoTabelas();
        EXPECT_EQ(loja.Contagens(), QStringList());
        // GEN_ID with a step of 0 reads a generator without moving it, and RDB$DATABASE is the
        // system table with a single row. The loop covers the whole list, also tables this file
        // had no row for.
        for (const QString& t : kTabelasImportadas)
            EXPECT_EQ(loja.Valor(QStringLiteral("SELECT GEN_ID(GEN_%1, 0) FROM RDB$DATABASE").arg(t)), QStringLiteral("0")) << t;

        // The next file starts its keys at 1, its progress bar ends at 0.
        QProgressBar pb;
        const QStringList linhas = Arquivo({L50});
        const QString arquivo = loja.pasta.file(QStringLiteral("um.txt"));
        {
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(BytesSintegra(linhas));
        }
        ASSERT_EQ(dm.ImportaTxtSintegraDaPasta(arquivo, &pb).situacao, SituacaoSintegra::Importado);
        // The range is the four lines of the file, and the bar is back at 0 once the run is over.
        EXPECT_EQ(pb.maximum(), linhas.size());
        EXPECT_EQ(pb.value(), 0);
        // Follows from the generators having been set back to 0: the first key handed out is 1.
        EXPECT_EQ(loja.Valor(QStringLiteral("SELECT CODIGO FROM TIPO10")), QStringLiteral("1"));

        std::vector<ui::DataSource*> pares;
        // The pool has sixty pairs. Each is taken and opened here; the next request gets null, and
        // once a pair is given back that same pair is lent again.
        for (int i = 0; i < 60; ++i) {
            ui::DataSource* ds = dm.PegaQueryGenericoVazio();
            ASSERT_NE(ds, nullptr) << i;
            ds->DataSet()->setSql(QStringLiteral("SELECT CODIGO FROM TIPO10"));
            ds->DataSet()->Open();
            pares.push_back(ds);
        }
        EXPECT_EQ(dm.PegaQueryGenericoVazio(), nullptr);
        dm.FechaQueryGenerico(pares[7]);
        EXPECT_EQ(dm.PegaQueryGenericoVazio(), pares[7]);
        // pares[7] was lent again by the check above, so the sixty are all in use when they are
        // given back here.
        for (ui::DataSource* ds : pares) dm.FechaQueryGenerico(ds);
    }
    IbTabGeraSinte().AtribuiDb(nullptr);
    IbTabGeraSinte().AtribuiTr(nullptr);
}

namespace {

// A file of record 10, record 11, a raw line of `tamanho` characters, items
// of the note of L50 until it passes 1 MiB and record 90, the line at the
// 1 MiB mark having `antes` of its bytes (CR LF included) before it.
QByteArray AtravessaUmMega(int antes, int& itens) {
    constexpr int mega = 1 << 20;
    // A stored line is 128 bytes with its CR LF, so the length of the raw line shifts the ones
    // after it. For antes = 127 the result is 127: the head is 3 * 128 + 127 + 2 = 513 bytes, and
    // 1048576 - 513 leaves 127 when divided by 128. For antes = 60 it is 66. The added 128 keeps
    // the remainder from being negative.
    int tamanho = ((mega - 3 * 128 - 2 - antes) % 128 + 128) % 128;
    // The raw line needs at least the two characters of its type. Remainders 0 and 1, from antes =
    // 126 and 125, go up by a full 128, which leaves the alignment as it was.
    if (tamanho < 2) tamanho += 128;
    QByteArray b = BytesSintegra({L10, L11, QStringLiteral("88") + B(tamanho - 2), L50});
    itens = 0;
    // Goes four lines past the mark, so that records after the crossing are read too. With antes =
    // 127 this makes 8192 items, with 60 it makes 8193.
    while (b.size() < mega + 4 * 128) {
        b += BytesSintegra({L54});
        ++itens;
    }
    return b + BytesSintegra({L90});
}

}  // namespace

// A file read a line at a time through the window's import: the line ends of
// every form, a line that spans two of the reading's blocks, a last line
// without its end, a NUL byte and an empty file give what the whole file read
// at once gave; the progress bar runs to the lines counted first.
TEST(SintegraImportModule, AFileReadALineAtATimeStoresEveryLineWhateverEndsItOrWhereverItFalls) {
    const QString semFim = QStringLiteral("linha %1: última linha sem fim de linha: o arquivo pode estar cortado");
    QString l75nul = L75;
    l75nul[30] = QChar(0);
    const auto com = [](const QStringList& linhas, const QByteArray& fim) {
        QByteArray b;
        for (const QString& l : linhas) b += text::Cp1252::encode(l) + fim;
        return b;
    };
    const QStringList cinco{L10, L11, L50, L54, L90};
    const QStringList contagens{"TIPO10=1", "TIPO11=1", "TIPO50=1", "TIPO54=1", "TIPO90=1"};
    int itensCrLf = 0, itensMeio = 0;
    const QByteArray crLfNoMega = AtravessaUmMega(127, itensCrLf);
    // Checks that the file is built as meant: the CR is the last byte before the mark and the LF
    // the first one after it, so a reading that treated them apart would count a blank line.
    ASSERT_EQ(crLfNoMega.mid((1 << 20) - 1, 2), QByteArray("\r\n"));
    const QByteArray meioNoMega = AtravessaUmMega(60, itensMeio);
    // Here an item starts 60 bytes before the mark, so its fields lie on both sides of it.
    ASSERT_EQ(meioNoMega.mid((1 << 20) - 60, 2), QByteArray("54"));
    const auto grandes = [](int itens) {
        return QStringList{"TIPO10=1", "TIPO11=1", "TIPO50=1", QStringLiteral("TIPO54=%1").arg(itens), "TIPO90=1",
                           "TIPONAOPREV=1"};
    };
    const QString bruta88 = QStringLiteral("linha 3 (tipo 88): registro tipo 88 não é gravado em tabela própria");
    struct Caso {
        const char* nome;
        QByteArray bytes;
        SituacaoSintegra situacao;
        QStringList contagens;
        int linhas, emBranco;
        QStringList brutas;
        bool ultimaSemFim;
    };
    const Caso casos[] = {
        {"CR LF", com(cinco, "\r\n"), SituacaoSintegra::Importado, contagens, 5, 0, {}, false},
        {"CR only", com(cinco, "\r"), SituacaoSintegra::Importado, contagens, 5, 0, {}, false},
        {"LF only", com(cinco, "\n"), SituacaoSintegra::Importado, contagens, 5, 0, {}, false},
        {"LF CR", com(cinco, "\n\r"), SituacaoSintegra::Importado, contagens, 5, 0, {}, false},
        {"the last line without its end", com(cinco, "\r\n").chopped(2), SituacaoSintegra::Importado, contagens, 5, 0,
         {}, true},
        {"a blank line, then the last line without its end", com({L10, L11, L50, L54, QString(), L90}, "\n").chopped(1),
         SituacaoSintegra::Importado, contagens, 6, 1, {}, true},
        {"a NUL byte", com({L10, L11, l75nul, L90}, "\r\n"), SituacaoSintegra::Importado,
         {"TIPO10=1", "TIPO11=1", "TIPO90=1", "TIPONAOPREV=1"}, 4, 0,
         {QStringLiteral("linha 3 (tipo 75): byte NUL na posição 31")}, false},
        {"CR LF across the 1 MiB mark", crLfNoMega, SituacaoSintegra::Importado, grandes(itensCrLf), itensCrLf + 5, 0,
         {bruta88}, false},
        {"a record across the 1 MiB mark", meioNoMega, SituacaoSintegra::Importado, grandes(itensMeio), itensMeio + 5, 0,
         {bruta88}, false},
        {"empty", QByteArray(), SituacaoSintegra::Recusado, {}, 0, 0, {}, false},
    };

    LojaSintegra loja;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    loja.ApontaModulo();
    {
        Tdmdbsint dm;
        dm.AbreBancoDados();
        // The cases share one store and one module, so each run also starts from what the run
        // before it left.
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            const QString arquivo = loja.pasta.file(QStringLiteral("arquivo.txt"));
            {
                QFile f(arquivo);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                ASSERT_EQ(f.write(c.bytes), c.bytes.size());
            }
            // Each file replaces what the one before stored.
            dialogos.clear();
            dialogos.answerYes().answerYes();
            // The maximum of a QProgressBar is 100 until it is set, so the 0 expected for the
            // empty file shows that the count of lines reached it.
            QProgressBar pb;
            const ResultadoSintegra r = dm.ImportaTxtSintegra(arquivo, &pb);
            ASSERT_EQ(r.situacao, c.situacao) << r.motivo;
            EXPECT_EQ(r.linhas, c.linhas);
            EXPECT_EQ(pb.maximum(), c.linhas);
            EXPECT_EQ(r.linhasEmBranco, c.emBranco);
            EXPECT_EQ(r.brutas, c.brutas);
            // Works both ways: the warning has to name the last line by its number where the end
            // is missing, and must be absent where it is not.
            EXPECT_EQ(r.avisos.contains(semFim.arg(c.linhas)), c.ultimaSemFim) << r.avisos.join(u'\n');
            // The empty file is refused, so it is checked by its reason; its contagens is not
            // compared.
            if (c.situacao == SituacaoSintegra::Importado) {
                EXPECT_EQ(loja.Contagens(), c.contagens);
                EXPECT_EQ(Soma(r), c.linhas);
            } else {
                EXPECT_EQ(r.motivo, QStringLiteral("não é arquivo SINTEGRA: arquivo vazio"));
            }
        }
    }
    IbTabGeraSinte().AtribuiDb(nullptr);
    IbTabGeraSinte().AtribuiTr(nullptr);
}

TEST(SintegraImportModule, TheStoreDoesNotOpenUntilTheRecordIsReady) {
    Tdmdbsint dm;
    // Clearing removes what an earlier test may have left in the shared settings. With only
    // Diretorio filled the record is not complete, and the store must not be opened on it.
    VarDbImpSinte.Limpa();
    VarDbImpSinte.Diretorio = QStringLiteral("/tmp");
    std::string erro;
    // Caught by hand so that the whole message can be compared. If nothing is thrown, erro stays
    // empty and the comparison fails.
    try {
        dm.AbreBancoDados();
    } catch (const std::exception& e) {
        erro = e.what();
    }
    EXPECT_EQ(QString::fromStdString(erro),
              QStringLiteral("ERRO ROTINA Tdmdbsint::AbreBancoDados: \n\nVariáveis VarDbImpSinte não foram preenchidas"));
}

TEST(SintegraImportCorpus, NfeEcfAndEfdFilesAreRefusedAndNothingIsWritten) {
    LojaSintegra loja;
    QStringList arquivos;
    for (const QString& pasta : {QStringLiteral("nfe"), QStringLiteral("ecf"), QStringLiteral("efd")}) {
        const QDir d(testsupport::corpusPath(pasta));
        const QStringList nomes = d.entryList(QDir::Files, QDir::Name);
        // first() must not be called on an empty list, so a folder without files stops the test
        // here.
        ASSERT_FALSE(nomes.isEmpty()) << pasta;
        arquivos << d.filePath(nomes.first());
    }
    for (const QString& a : arquivos) {
        // Runs with the default CNPJ and year. The reason expected is the type of the first line,
        // which is judged before either of them.
        const ResultadoSintegra r = loja.ImportaArquivo(a);
        EXPECT_EQ(r.situacao, SituacaoSintegra::Recusado) << a;
        EXPECT_EQ(r.motivo, QStringLiteral("não é arquivo SINTEGRA: a primeira linha não é o registro 10")) << a;
    }
    EXPECT_EQ(loja.Contagens(), QStringList());
}

namespace {

// brutas equals the TIPONAOPREV entry of contagens, but the one is checked against the run's
// result and the other against the tables, so a disagreement between the two shows.
struct CasoCorpus {
    const char* arquivo;
    QStringList contagens;
    int brutas;
    QStringList avisos;
};

}  // namespace

TEST(SintegraImportCorpus, EachFileAgainstAnAuditOfItsCnpjAndYear) {
    // The entries add up to the lines of a file. In 02 they are 1 + 1 + 2 + 865 = 869, the number
    // its warning gives; in 03 they are 13, and the warning says 12 because the EA line is not
    // counted.
    const CasoCorpus casos[] = {
        {"01_SINTEGRA.TXT", {"TIPO10=1", "TIPO11=1", "TIPO90=1"}, 0, {}},
        // Its records 90 count 8 records for 869.
        {"02_sef.txt", {"TIPO10=1", "TIPO11=1", "TIPO90=2", "TIPONAOPREV=865"}, 865,
         {"registro 10 de 127 caracteres: lidos os primeiros 126", "registro 90: o tipo 99 declara 8 registros, o arquivo tem 869"}},
        // 10 for 12, the signature line "EA" aside.
        {"03_sintegra.txt",
         {"TIPO10=1", "TIPO11=1", "TIPO50=1", "TIPO54=1", "TIPO60A=1", "TIPO75=1", "TIPO90=5", "TIPONAOPREV=2"}, 2,
         {"registro 90: o tipo 99 declara 10 registros, o arquivo tem 12"}},
        {"04_sintegra.txt", {"TIPO10=1", "TIPO11=1", "TIPO60M=12", "TIPO60A=40", "TIPO75=50", "TIPO90=2", "TIPONAOPREV=960"},
         960, {}},
        // Its record 10 leaves the nature and the purpose blank.
        // Layout-3 notes with a blank issuer under a record 10 of structure 1.
        {"05_CFOP_DE_TRANSPORTE_com_erro.txt", {"TIPO10=1", "TIPO50=3", "TIPO90=1"}, 0,
         {"registro 10: código de natureza das operações '' fora da tabela (1, 2 ou 3)",
          "registro 10: código de finalidade '' fora da tabela (1, 2, 3 ou 5)",
          "o arquivo não tem registro 11 na segunda linha",
          "o registro 10 declara a estrutura 1, mas os registros 50 estão na estrutura 3 (CFOP de 4 dígitos, emitente P/T): "
          "lidos na estrutura 3; 3 de 3 com emitente em branco, gravados vazios"}},
        // Its note 195 of CFOP "0000" is in no list.
        {"06_SINTEGRA_EXEMPLO_SINTETICO.TXT",
         {"TIPO10=1", "TIPO11=1", "TIPO50=8", "TIPO53=3", "TIPO54=35", "TIPO75=31", "TIPO90=1", "TIPONAOPREV=12"}, 12,
         {"1 nota(s) sem CFOP: fora das listas de entradas e saídas e da estimativa de caixa (número(s) 195)"}},
    };
    for (const CasoCorpus& c : casos) {
        const QString caminho = testsupport::corpusPath(QStringLiteral("sintegra/") + QLatin1String(c.arquivo));
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.arquivo;
        // Read with the importer's own line reader, so that the CNPJ, the year and the number of
        // lines compared below come from the same division into lines.
        const QStringList linhas = LinhasDosBytes(f.readAll());
        // The audit of the file's own CNPJ and start year.
        const QString cnpj = linhas.at(0).mid(2, 14);
        const QString ano = linhas.at(0).mid(107, 4);
        LojaSintegra loja(cnpj, ano);
        const ResultadoSintegra r = loja.ImportaArquivo(caminho, cnpj, ano);
        ASSERT_EQ(r.situacao, SituacaoSintegra::Importado) << c.arquivo << ": " << r.motivo;
        EXPECT_EQ(loja.Contagens(), c.contagens) << c.arquivo << "\n" << r.brutas.mid(0, 5).join(u'\n');
        EXPECT_EQ(r.linhasBrutas, c.brutas) << c.arquivo;
        EXPECT_EQ(r.avisos, c.avisos) << c.arquivo;
        // Must hold whatever the mix of tables: 06, for one, has 80 lines stored and 12 raw.
        EXPECT_EQ(Soma(r), linhas.size()) << c.arquivo;
        // File 03 has one note and one item, which join. Its single 60A has no record 60M in the
        // file to belong to, so its key is NULL.
        if (QLatin1String(c.arquivo).startsWith(QLatin1String("03"))) {
            EXPECT_EQ(loja.Valor(QStringLiteral("SELECT CODIGONOTA FROM TIPO54")), loja.Valor(QStringLiteral("SELECT CODIGO FROM TIPO50")));
            EXPECT_EQ(loja.Valor(QStringLiteral("SELECT CODREDZ FROM TIPO60A")), QStringLiteral("<null>"));
            EXPECT_EQ(loja.Coluna(QStringLiteral("SELECT CODTIPO FROM TIPONAOPREV ORDER BY CODIGO")), (QStringList{"60", "EA"}));
        }
        // File 04 has both 60M and 60A records, 12 and 40, yet none of the totals finds a 60M to
        // join. Its 960 raw lines are all of subtype 60D.
        if (QLatin1String(c.arquivo).startsWith(QLatin1String("04"))) {
            EXPECT_EQ(loja.Valor(QStringLiteral("SELECT COUNT(*) FROM TIPO60A WHERE CODREDZ IS NOT NULL")), QStringLiteral("0"));
            EXPECT_EQ(loja.Coluna(QStringLiteral("SELECT DISTINCT SUBSTRING(TEXTOREG FROM 1 FOR 3) FROM TIPONAOPREV")),
                      QStringList{QStringLiteral("60D")});
        }
        // The items add up to 16 + 2 + 1 + 3 + 0 + 5 + 4 + 4 = 35, the TIPO54 count above. Number
        // 108363 is on two notes and the CFOP divides its 18 items between them. Note 195 has no
        // item to take a CFOP from and keeps the 0 that "0000" is stored as.
        if (QLatin1String(c.arquivo).startsWith(QLatin1String("06"))) {
            EXPECT_EQ(loja.Coluna(QStringLiteral(
                          "SELECT N.NUMERO || '/' || N.CFOP || ': ' || (SELECT COUNT(*) FROM TIPO54 I WHERE I.CODIGONOTA = N.CODIGO) "
                          "FROM TIPO50 N ORDER BY N.CODIGO")),
                      (QStringList{"108363/1403: 16", "108363/1102: 2", "73408/1102: 1", "73408/1403: 3", "195/0: 0",
                                   "578033/1353: 5", "578030/1353: 4", "578031/1353: 4"}))
                << "items per note";
        }
    }
}

// A corpus file with characters the store cannot hold in a record 10 name, a
// record 75 description and a raw line, under a name and folder that hold
// one too: every line stored, each character as one "?" with the fields
// after it at their places, the window's text and the log name line, field
// and characters, and the same file again is known as already imported.
TEST(SintegraImportCorpus, CharactersTheStoreCannotHoldGoInAsQuestionMarksNamedInTheSummaryAndTheFileIsKnownAgain) {
    QFile f(testsupport::corpusPath(QStringLiteral("sintegra/06_SINTEGRA_EXEMPLO_SINTETICO.TXT")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList linhas = LinhasDosBytes(f.readAll());
    // The line numbers used below belong to this very file, so a file of another length stops the
    // test here.
    ASSERT_EQ(linhas.size(), 92);
    // Same number of characters as what they replace: an emoji is one.
    const auto troca = [&](int linha, int posicao, const QString& de, const QString& para) {
        // linha counts from 1 and posicao from 0. The text to be replaced is checked first, so a
        // change in the corpus file shows here and not as an odd result further on.
        ASSERT_EQ(linhas[linha - 1].mid(posicao, de.size()), de) << linha;
        // Compared in code points, since an emoji is two units in a QString but one in UCS-4.
        // After such a swap the line has one unit more than before, and the fields behind it stay
        // in place only if the import counts characters and not units.
        ASSERT_EQ(para.toUcs4().size(), de.size()) << linha;
        linhas[linha - 1].replace(posicao, de.size(), para);
    };
    // Both texts are 29 characters: the emoji and the blank after it use up the two blanks at the
    // end of the old name.
    troca(1, 30, QStringLiteral("EMPRESA TESTE SINTEGRA LTDA  "), QStringLiteral("EMPRESA \U0001F600 TESTE SINTEGRA LTDA"));
    troca(49, 5, QStringLiteral(" "), QStringLiteral("≥"));
    ASSERT_TRUE(linhas[60].startsWith(QStringLiteral("75")));
    // PRODUTO, a blank, three characters the store cannot hold, a blank and X make up the 13
    // blanks replaced.
    troca(61, 40, QString(13, u' '), QStringLiteral("PRODUTO Ω≥\U0001F600 X"));

    LojaSintegra loja(QStringLiteral("11222333000181"), QStringLiteral("2026"));
    // A run stopped after line 61 stored nothing, and names nothing.
    const ResultadoSintegra parada =
        loja.Importa(linhas, QStringLiteral("11222333000181"), QStringLiteral("2026"), false, false, [](ImportacaoSintegra& imp) {
            imp.AoLerLinha = [&imp](int n) {
                if (n == 62) imp.Interrompe.store(true);
            };
        });
    EXPECT_EQ(parada.TextoSituacao(), QStringLiteral("CANCELADA"));
    EXPECT_TRUE(parada.trocas.Vazio());
    EXPECT_FALSE(parada.avisos.join(u'\n').contains(QStringLiteral("como \"?\""))) << parada.avisos.join(u'\n');
    EXPECT_EQ(loja.Contagens(), QStringList());

    const QString pasta = loja.pasta.file(QStringLiteral("sintegra Ω"));
    ASSERT_TRUE(QDir().mkpath(pasta));
    const QString arquivo = QDir(pasta).filePath(QStringLiteral("arquivo Ω.txt"));
    {
        QFile g(arquivo);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        // Written in UTF-8 as a whole, because the code page has no place for Ω, ≥ or the emoji.
        g.write((linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    }
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    loja.ApontaModulo(QStringLiteral("11222333000181"), QStringLiteral("2026"));
    const QStringList trocas{
        QStringLiteral("linha 1, campo nome: \"\U0001F600\" gravado como \"?\""),
        QStringLiteral("linha 49, campo TEXTOREG: \"≥\" gravado como \"?\""),
        QStringLiteral("linha 61, campo Descricao: \"Ω\", \"≥\", \"\U0001F600\" gravados como \"?\""),
    };
    const QStringList contagens{"TIPO10=1", "TIPO11=1", "TIPO50=8", "TIPO53=3", "TIPO54=35", "TIPO75=31", "TIPO90=1", "TIPONAOPREV=12"};
    {
        Tdmdbsint dm;
        dm.PastaLog = loja.pasta.file(QStringLiteral("logs"));
        dm.AbreBancoDados();
        dialogos.answerNo();
        const ResultadoSintegra r = dm.ImportaTxtSintegra(arquivo, nullptr);
        ASSERT_EQ(r.situacao, SituacaoSintegra::Importado) << r.motivo;
        EXPECT_EQ(loja.Contagens(), contagens);
        EXPECT_EQ(Soma(r), linhas.size());
        EXPECT_EQ(r.trocas.Avisos(), trocas);
        // The characters as "?", the fields after them where they belong.
        EXPECT_EQ(loja.Valor(QStringLiteral("SELECT TRIM(NOME) || '|' || TRIM(UF) || '|' || DATAINICIAL || '|' || DATAFINAL "
                                            "FROM TIPO10")),
                  QStringLiteral("EMPRESA ? TESTE SINTEGRA LTDA|MG|2026-07-01|2026-07-31"));
        // Reads a field on either side of the description. The code lies before it; the unit lies
        // after it and would catch stray characters if three replacements had shifted the line. It
        // is blank here, hence the empty middle part.
        EXPECT_EQ(loja.Coluna(QStringLiteral("SELECT TRIM(DESCRICAO) || '|' || COALESCE(TRIM(UNIDADE), '') || '|' || "
                                             "TRIM(CODPRODSERV) FROM TIPO75 WHERE DESCRICAO STARTING WITH 'PRODUTO'")),
                  QStringList{QStringLiteral("PRODUTO ??? X||00000000000225")});
        // Coluna trims what it reads, so the expected line is trimmed too. The ≥ is a single unit
        // in a QString, so replacing one at offset 5 is enough.
        EXPECT_EQ(loja.Coluna(QStringLiteral("SELECT TEXTOREG FROM TIPONAOPREV WHERE TEXTOREG CONTAINING '?'")),
                  QStringList{QString(linhas[48]).replace(5, 1, u'?').trimmed()});
        // The window's text and the log: under the file's name, line by line.
        const QStringList doArquivo = r.trocas.AvisosDoArquivo(arquivo);
        // The three entries of trocas and one line more, for the file itself.
        ASSERT_EQ(doArquivo.size(), 4);
        const QString texto = TFrIniImportaSintegra::TextoResultado(r);
        for (const QString& l : doArquivo) {
            EXPECT_TRUE(texto.contains(l)) << l << "\n" << texto;
            EXPECT_TRUE(dm.UltimoLog.contains(l)) << l;
        }
        QFile log(dm.UltimoArquivoLog);
        ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << dm.UltimoArquivoLog;
        const QByteArray bytes = log.readAll();
        // The log on disk starts with the UTF-8 byte order mark. Its three bytes are cut off
        // before the text is compared with the lines the module kept in memory, each ended by CR
        // LF, the last one included.
        ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
        EXPECT_EQ(QString::fromUtf8(bytes.mid(3)), dm.UltimoLog.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));

        // Again, one file: known, and No keeps what is stored.
        dialogos.clear();
        // No to the clearing and No to replacing the earlier file.
        dialogos.answerNo().answerNo();
        ResultadoSintegra denovo = dm.ImportaTxtSintegra(arquivo, nullptr);
        EXPECT_EQ(denovo.situacao, SituacaoSintegra::Recusado);
        // The file is known by its CNPJ and period, so it makes no difference that the stored name
        // has a "?" where the file has an emoji.
        EXPECT_EQ(denovo.motivo, QStringLiteral("arquivo já importado (mesmo CNPJ e período)"));
        ASSERT_EQ(dialogos.questions().size(), 2);
        EXPECT_TRUE(dialogos.questions()[1].startsWith(QStringLiteral("este arquivo (mesmo CNPJ e período) já foi importado")));
        // Again, in a folder: skipped as already imported.
        denovo = dm.ImportaTxtSintegraDaPasta(arquivo, nullptr);
        EXPECT_EQ(denovo.situacao, SituacaoSintegra::Recusado);
        EXPECT_EQ(denovo.motivo, QStringLiteral("arquivo já importado (mesmo CNPJ e período)"));
        // A refused file stores nothing, so no replaced character may be reported for it either.
        EXPECT_TRUE(denovo.trocas.Vazio());
        EXPECT_EQ(loja.Contagens(), contagens);
    }
    IbTabGeraSinte().AtribuiDb(nullptr);
    IbTabGeraSinte().AtribuiTr(nullptr);
}
