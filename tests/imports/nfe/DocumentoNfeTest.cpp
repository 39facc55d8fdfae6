// The NF-e document step: notes with their own protocols wherever the text
// puts them, events with their facts, and what a text without a note is.
#include "imports/nfe/DocumentoNfeXml.h"
#include "xml/LeituraXml.h"

#include "CorpusSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <map>

namespace {

// Keys of 44 digits (their check digits play no part here).
const char* const kA = "35190511222333000181550010000000011000000010";
// Differs from kA in the note number and the digits that repeat it near the end, so a protocol or
// event tied to the wrong note shows up as a wrong key and not as a chance match.
const char* const kB = "35190511222333000181550010000000021000000020";
// Unlike kA and kB, this key has 65 and not 55 at digits 21 and 22. In the enclosing-element case
// it stands beside the other two, so matching a protocol by key is checked across both values.
const char* const kC = "35190511222333000181650010000000031000000030";

// The note carries its key solely in the Id attribute, behind the prefix NFe, so the reader has to
// take the key from there. The default version is the one the table test expects of its notes; a
// case built with another value would fail that check.
QString Nfe(const char* chave, const char* versao = "4.00") {
    return QStringLiteral("<NFe><infNFe versao=\"") + QLatin1String(versao) + QStringLiteral("\" Id=\"NFe") +
           QLatin1String(chave) + QStringLiteral("\"><ide><nNF>1</nNF></ide></infNFe></NFe>");
}
// The protocol names its note through chNFe, which lets a case put it before the note, after it or
// outside its envelope. The Id is the same for all protocols built here, so it cannot serve to
// tell them apart.
QString Prot(const char* chave, const char* cstat) {
    return QStringLiteral("<protNFe versao=\"4.00\"><infProt Id=\"ID1\"><chNFe>") + QLatin1String(chave) +
           QStringLiteral("</chNFe><cStat>") + QLatin1String(cstat) + QStringLiteral("</cStat></infProt></protNFe>");
}
// Wraps any run of elements, so the order inside the envelope is chosen by the caller: Prot before
// Nfe gives the protocol-first case, and an event can be appended after both.
QString Proc(const QString& corpo) { return QStringLiteral("<nfeProc versao=\"4.00\">") + corpo + QStringLiteral("</nfeProc>"); }

// The caller owns the parsed document and keeps it alive while it looks at the result. A parse
// failure is recorded with EXPECT and not ASSERT, because an ASSERT macro returns without a value
// and so cannot be used in a function that returns one; the checks after the call still run.
DocumentoNfeXml Le(pugi::xml_document& doc, const QString& texto) {
    EXPECT_TRUE(xml::CarregaTextoXml(doc, texto).ok) << texto.toStdString();
    return LeDocumentoNfeXml(doc);
}

// What one note must come out as. An empty cStat means that no usable protocol belongs to the
// note, which the cases pair with SEM PROTOCOLO.
struct Esperada {
    const char* chave;
    const char* cStat;
    const char* situacao;
};

// The notes are listed in the order of the text, not of their protocols, since the test compares
// them index by index.
struct CasoNotas {
    const char* nome;
    QString texto;
    std::vector<Esperada> notas;
};

// One table covers three questions: which elements count as notes, which protocol belongs to which
// note, and when an event turns a note into a cancelled one. The name of the case is printed with
// each failed check, so a new row needs a name that tells it apart.
TEST(DocumentoNfe, EveryNoteWithItsOwnProtocol) {
    // The key goes to %1 and the answer's status to %2. Both decide: with kA and 135 the note kA
    // becomes CANCELADA, with kA and 573 it stays AUTORIZADA, and with kB and 135 the note kA is
    // left alone.
    const QString cancelamento = QStringLiteral(
        "<procEventoNFe><evento><infEvento><chNFe>%1</chNFe><tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento>"
        "</infEvento></evento><retEvento><infEvento><cStat>%2</cStat></infEvento></retEvento></procEventoNFe>");
    // In the enclosing-element case the notes come as A, B, C and the protocols as C, A. Pairing
    // by position would give A the status 100; pairing by key gives A 110, C 100 and leaves B
    // without one. A status that is not a number, such as OK, leaves the note as if it had no
    // protocol, with cStat empty.
    const CasoNotas casos[] = {
        {"two nfeProc in one text", Proc(Nfe(kA) + Prot(kA, "100")) + Proc(Nfe(kB) + Prot(kB, "302")),
         {{kA, "100", "AUTORIZADA"}, {kB, "302", "DENEGADA"}}},
        {"NFe directly followed by NFe", Nfe(kA) + Nfe(kB), {{kA, "", "SEM PROTOCOLO"}, {kB, "", "SEM PROTOCOLO"}}},
        {"a bare NFe then an nfeProc", Nfe(kA) + Proc(Nfe(kB) + Prot(kB, "150")),
         {{kA, "", "SEM PROTOCOLO"}, {kB, "150", "AUTORIZADA"}}},
        {"the protocol before the note", Proc(Prot(kA, "217") + Nfe(kA)), {{kA, "217", "NAO AUTORIZADA"}}},
        {"an enclosing element, protocols matched by key",
         QStringLiteral("<?xml version=\"1.0\"?><lote><enviNFe>") + Nfe(kA) + Nfe(kB) + Nfe(kC) +
             QStringLiteral("</enviNFe>") + Prot(kC, "100") + Prot(kA, "110") + QStringLiteral("</lote>"),
         {{kA, "110", "DENEGADA"}, {kB, "", "SEM PROTOCOLO"}, {kC, "100", "AUTORIZADA"}}},
        {"cancelled by an event beside it",
         Proc(Nfe(kA) + Prot(kA, "100") + cancelamento.arg(QLatin1String(kA), QStringLiteral("135"))),
         {{kA, "100", "CANCELADA"}}},
        {"a cancellation the authority refused",
         Proc(Nfe(kA) + Prot(kA, "100") + cancelamento.arg(QLatin1String(kA), QStringLiteral("573"))),
         {{kA, "100", "AUTORIZADA"}}},
        {"a cancellation of another note",
         Proc(Nfe(kA) + Prot(kA, "100") + cancelamento.arg(QLatin1String(kB), QStringLiteral("135"))),
         {{kA, "100", "AUTORIZADA"}}},
        {"a status that is no code", Proc(Nfe(kA) + Prot(kA, "OK")), {{kA, "", "SEM PROTOCOLO"}}},
        // Wrappers named like the note, its envelope or its protocol only
        // when upper-cased: the element of the exact name inside is taken.
        {"an nfeProc inside <dados><nfe>",
         QStringLiteral("<dados><nfe>") + Proc(Nfe(kA) + Prot(kA, "100")) + QStringLiteral("</nfe></dados>"),
         {{kA, "100", "AUTORIZADA"}}},
        {"an NFe inside <nfe> and an envelope <NFEPROC>",
         QStringLiteral("<NFEPROC><nfe>") + Nfe(kA) + QStringLiteral("</nfe>") + Prot(kA, "100") + QStringLiteral("</NFEPROC>"),
         {{kA, "100", "AUTORIZADA"}}},
        {"a protNFe inside <protnfe>",
         Proc(Nfe(kA) + QStringLiteral("<protnfe>") + Prot(kA, "302") + QStringLiteral("</protnfe>")),
         {{kA, "302", "DENEGADA"}}},
        // Names that match only upper-cased still count when nothing
        // inside has the exact name.
        {"a note written in lower case",
         QStringLiteral("<nfeproc versao=\"4.00\"><nfe><infNFe versao=\"4.00\" Id=\"NFe") + QLatin1String(kA) +
             QStringLiteral("\"><ide/></infNFe></nfe>") + Prot(kA, "100").replace(QStringLiteral("protNFe"), QStringLiteral("PROTNFE")) +
             QStringLiteral("</nfeproc>"),
         {{kA, "100", "AUTORIZADA"}}},
    };
    for (const CasoNotas& c : casos) {
        pugi::xml_document doc;
        const DocumentoNfeXml d = Le(doc, c.texto);
        EXPECT_EQ(d.tipo, DocumentoNfeXml::Tipo::Notas) << c.nome;
        // The sizes must agree before the loop below indexes d.notas by the expected count. With
        // ASSERT a missing note ends the test here instead of reading past the end of the vector.
        ASSERT_EQ(d.notas.size(), c.notas.size()) << c.nome;
        for (std::size_t i = 0; i < c.notas.size(); ++i) {
            const NotaNfeXml& n = d.notas[i];
            EXPECT_EQ(n.chave, QLatin1String(c.notas[i].chave)) << c.nome << " " << i;
            // The id keeps its prefix while chave is the digits alone, so the two fields are
            // checked apart.
            EXPECT_EQ(n.id, QStringLiteral("NFe") + QLatin1String(c.notas[i].chave)) << c.nome << " " << i;
            EXPECT_EQ(n.cStat, QLatin1String(c.notas[i].cStat)) << c.nome << " " << i;
            // The situation does not follow from cStat alone: the cancelled case expects status
            // 100 together with CANCELADA.
            EXPECT_EQ(n.situacao, QLatin1String(c.notas[i].situacao)) << c.nome << " " << i;
            EXPECT_EQ(n.versao, QStringLiteral("4.00")) << c.nome;
        }
    }
}

// Here the reader has to fill gaps from the surroundings: the protocol comes before its note, its
// Id is a child element and not an attribute, and the event names no note at all. The single key
// is put into both places marked %1.
TEST(DocumentoNfe, ProtocolFactsIdAndEventInsideTheNote) {
    pugi::xml_document doc;
    // Id in lower case; the protocol's Id written as an element; an event
    // inside the NFe without a key of its own.
    const DocumentoNfeXml d = Le(doc, QStringLiteral(
        "<nfeProc><protNFe><infProt><Id>NFe129</Id><chNFe>%1</chNFe><cStat>100</cStat></infProt></protNFe>"
        "<NFe><infNFe Id=\"nfe%1\" versao=\"3.10\"/><procEventoNFe><evento><infEvento><tpEvento>110111</tpEvento>"
        "</infEvento></evento><retEvento><infEvento><cStat>101</cStat><xMotivo>Cancelamento homologado</xMotivo>"
        "</infEvento></retEvento></procEventoNFe></NFe></nfeProc>").arg(QLatin1String(kA)));
    // Both the note and the event are reached by index 0 further down, so their counts are
    // asserted first.
    ASSERT_EQ(d.notas.size(), 1u);
    const NotaNfeXml& n = d.notas[0];
    // The Id in the text starts with nfe in lower case, and the key still comes out as the bare 44
    // digits.
    EXPECT_EQ(n.chave, QLatin1String(kA));
    // The version is read from infNFe itself: nfeProc has none in this text, and 3.10 differs from
    // the default of the helper.
    EXPECT_EQ(n.versao, QStringLiteral("3.10"));
    EXPECT_EQ(n.idProtocolo, QStringLiteral("NFe129"));
    EXPECT_EQ(n.chaveProtocolo, QLatin1String(kA));
    ASSERT_EQ(d.eventos.size(), 1u);
    // The event has no chNFe, so this key can only come from the note that encloses it. Without it
    // the event could not be tied to the note and the cancellation below would be lost.
    EXPECT_EQ(d.eventos[0].chave, QLatin1String(kA));
    EXPECT_EQ(d.eventos[0].tipo, QStringLiteral("110111"));
    EXPECT_EQ(d.eventos[0].xMotivo, QStringLiteral("Cancelamento homologado"));
    // The answer to the event has status 101 here, where the table above uses 135; both count as
    // an accepted cancellation. It outweighs the protocol's status 100, so the situation is
    // CANCELADA.
    EXPECT_TRUE(n.cancelada);
    EXPECT_EQ(n.situacao, QStringLiteral("CANCELADA"));
}

// The type, key and sequence of an event come partly from the text and partly from the kind of its
// root. The procCancNFe text has neither tpEvento nor nSeqEvento, yet gives type 110111 and
// sequence 1, while a bare evento without nSeqEvento gives an empty sequence. A status alone, as
// in retConsSitNFe, makes neither a note nor an event.
TEST(DocumentoNfe, TextsWithoutANote) {
    struct Caso {
        const char* texto;
        DocumentoNfeXml::Tipo tipo;
        const char* raiz;
        const char* evento;  // type of the first event, "" for none
        const char* chave;
        const char* sequencia;
    } casos[] = {
        {"<procEventoNFe><evento><infEvento><chNFe>1234</chNFe><tpEvento>110110</tpEvento><nSeqEvento>2</nSeqEvento>"
         "</infEvento></evento><retEvento><infEvento><cStat>135</cStat></infEvento></retEvento></procEventoNFe>",
         DocumentoNfeXml::Tipo::Evento, "procEventoNFe", "110110", "1234", "2"},
        {"<procCancNFe><cancNFe><infCanc><chNFe>5678</chNFe></infCanc></cancNFe><retCancNFe><infCanc><cStat>101</cStat>"
         "</infCanc></retCancNFe></procCancNFe>",
         DocumentoNfeXml::Tipo::Evento, "procCancNFe", "110111", "5678", "1"},
        {"<evento><infEvento><chNFe>9</chNFe><tpEvento>110110</tpEvento></infEvento></evento>",
         DocumentoNfeXml::Tipo::Evento, "evento", "110110", "9", ""},
        {"<retConsSitNFe><cStat>217</cStat></retConsSitNFe>", DocumentoNfeXml::Tipo::Outro, "retConsSitNFe", "", "", ""},
    };
    for (const Caso& c : casos) {
        pugi::xml_document doc;
        const DocumentoNfeXml d = Le(doc, QString::fromLatin1(c.texto));
        EXPECT_EQ(d.tipo, c.tipo) << c.texto;
        // The root's name is kept in the spelling of the text, also for a document of type Outro.
        EXPECT_EQ(d.nomeRaiz, QLatin1String(c.raiz)) << c.texto;
        EXPECT_TRUE(d.notas.empty()) << c.texto;
        // The table uses an empty string, not a null pointer, for no event, so the first character
        // decides. In that case the list of events must be empty, not hold an event with empty
        // fields.
        if (*c.evento) {
            ASSERT_EQ(d.eventos.size(), 1u) << c.texto;
            EXPECT_EQ(d.eventos[0].tipo, QLatin1String(c.evento)) << c.texto;
            EXPECT_EQ(d.eventos[0].chave, QLatin1String(c.chave)) << c.texto;
            EXPECT_EQ(d.eventos[0].sequencia, QLatin1String(c.sequencia)) << c.texto;
        } else {
            EXPECT_TRUE(d.eventos.empty()) << c.texto;
        }
    }
}

// These helpers are called on plain strings, with no document, so a failure here points at the
// helper and not at the reading of the XML. ChaveDoIdNfe drops the prefix in any mix of case and
// hands back a text without it unchanged.
TEST(DocumentoNfe, KeysSituationsAndCheckDigits) {
    EXPECT_EQ(ChaveDoIdNfe(QStringLiteral("NFe123")), QStringLiteral("123"));
    EXPECT_EQ(ChaveDoIdNfe(QStringLiteral("nfE123")), QStringLiteral("123"));
    EXPECT_EQ(ChaveDoIdNfe(QStringLiteral("123")), QStringLiteral("123"));
    // The last row sets the cancelled flag together with 100: the flag wins over the status. An
    // empty status is not a refusal but the lack of a protocol, which is why it differs from 217.
    struct {
        const char* cstat;
        bool cancelada;
        const char* situacao;
    } situacoes[] = {{"100", false, "AUTORIZADA"}, {"150", false, "AUTORIZADA"},    {"302", false, "DENEGADA"},
                     {"110", false, "DENEGADA"},   {"217", false, "NAO AUTORIZADA"}, {"", false, "SEM PROTOCOLO"},
                     {"100", true, "CANCELADA"}};
    for (const auto& c : situacoes)
        EXPECT_EQ(SituacaoNfe(QLatin1String(c.cstat), c.cancelada), QLatin1String(c.situacao)) << c.cstat;
    // Weighted sum 327 of the first 43 digits, remainder 8: digit 3.
    EXPECT_EQ(DigitoChaveNfe(QStringLiteral("35261011222333000181550010000001231000000010")), 3);
    // The same key without its last digit gives the same result, so the digit is computed from the
    // first 43 and not read from the key: the 44-digit text above ends in 0 and still gives 3.
    // With 42 digits there is nothing to compute from, and the result is -1.
    EXPECT_EQ(DigitoChaveNfe(QStringLiteral("3526101122233300018155001000000123100000001")), 3);
    EXPECT_EQ(DigitoChaveNfe(QStringLiteral("352610112223330001815500100000012310000000")), -1);
}

// The digit runs of codes and keys: exactly what the pattern ^\d{m,n}$
// finds (ASCII digits only, one final line feed let through).
TEST(DocumentoNfe, DigitRunsAsThePatternFindsThem) {
    // Runs at and around the bounds 43 and 44 that a key may have. The row with 42 is cut from d43
    // and the one with a line feed is built from d44.
    const QString d43(43, QLatin1Char('7')), d44(44, QLatin1Char('7')), d45(45, QLatin1Char('7'));
    // Both bounds are inclusive. The rows include digits of other scripts, which are digits in
    // Unicode but not ASCII, and the text of slash and colon, the characters just before 0 and
    // just after 9, which a range check that is off by one would let through.
    struct {
        QString texto;
        qsizetype minimo, maximo;
        bool algarismos;
    } casos[] = {{QString(), 1, 5, false},
                 {QStringLiteral("1"), 1, 5, true},
                 {QStringLiteral("12345"), 1, 5, true},
                 {QStringLiteral("123456"), 1, 5, false},
                 {QStringLiteral("12a"), 1, 5, false},
                 {QStringLiteral(" 12"), 1, 5, false},
                 {QStringLiteral("12 "), 1, 5, false},
                 {QStringLiteral("12\n"), 1, 5, true},
                 {QStringLiteral("12345\n"), 1, 5, true},
                 {QStringLiteral("\n"), 1, 5, false},
                 {QStringLiteral("12\n\n"), 1, 5, false},
                 {QStringLiteral("\n12"), 1, 5, false},
                 {QStringLiteral("12\r"), 1, 5, false},
                 {QStringLiteral("12\r\n"), 1, 5, false},
                 {QStringLiteral("-1"), 1, 9, false},
                 {QStringLiteral("1.0"), 1, 9, false},
                 {QString::fromUtf8("\u0661\u0662"), 1, 9, false},
                 {QString::fromUtf8("\uFF11\uFF12"), 1, 9, false},
                 {QStringLiteral("/:"), 1, 9, false},
                 {d43, 43, 44, true},
                 {d44, 43, 44, true},
                 {d45, 43, 44, false},
                 {d43.left(42), 43, 44, false},
                 {d44 + QLatin1Char('\n'), 43, 44, true}};
    for (const auto& c : casos) {
        // For a row with bounds 1 and 5 this gives ^\d{1,5}$. By default \d in QRegularExpression
        // takes ASCII digits alone, and $ also matches just before a final line feed, so 12
        // followed by one line feed matches and by two does not.
        const QRegularExpression padrao(QStringLiteral("^\\d{%1,%2}$").arg(c.minimo).arg(c.maximo));
        // The function and the pattern are each held against the expected value, so a change to
        // either side, or a wrong row in the table, shows up by itself.
        EXPECT_EQ(AlgarismosNfe(c.texto, c.minimo, c.maximo), c.algarismos) << c.texto.toStdString();
        EXPECT_EQ(padrao.match(c.texto).hasMatch(), c.algarismos) << c.texto.toStdString();
    }
    // The check digit of a key that ends in a line feed, as of the key alone.
    EXPECT_EQ(DigitoChaveNfe(QStringLiteral("3526101122233300018155001000000123100000001\n")), 3);
    // The text has 43 characters, the right length, but the last is a digit of another script.
    // Length alone is therefore not enough, and the result is -1.
    EXPECT_EQ(DigitoChaveNfe(QString::fromUtf8("352610112223330001815500100000012310000000\u0661")), -1);
}

// Every corpus file: how many notes, their situation, the events' types.
TEST(DocumentoNfe, EveryCorpusFileAccountedFor) {
    BREVANTON_REQUIRE_CORPUS(QStringLiteral("nfe"));
    // Prefix, notes, the first note's situation (or the first event's type).
    const std::map<QString, std::pair<int, const char*>> esperado = {
        {"01", {1, "SEM PROTOCOLO"}}, {"02", {1, "AUTORIZADA"}},     {"03", {1, "AUTORIZADA"}},
        {"04", {1, "AUTORIZADA"}},    {"05", {1, "AUTORIZADA"}},     {"06", {1, "AUTORIZADA"}},
        {"07", {1, "AUTORIZADA"}},    {"08", {1, "AUTORIZADA"}},     {"09", {1, "CANCELADA"}},
        {"10", {0, "110110"}},        {"11", {1, "NAO AUTORIZADA"}}, {"12", {1, "AUTORIZADA"}},
        {"13", {1, "AUTORIZADA"}},    {"14", {1, "AUTORIZADA"}},     {"15", {1, "AUTORIZADA"}},
        {"16", {1, "DENEGADA"}},      {"17", {1, "SEM PROTOCOLO"}},  {"18", {1, "SEM PROTOCOLO"}},
        {"19", {1, "AUTORIZADA"}},    {"20", {1, "AUTORIZADA"}},     {"21", {1, "AUTORIZADA"}},
        {"22", {1, "SEM PROTOCOLO"}}, {"23", {1, "SEM PROTOCOLO"}},  {"24", {0, "110110"}},
        {"25", {0, "110111"}},        {"26", {1, "AUTORIZADA"}},     {"27", {1, "AUTORIZADA"}},
        {"28", {0, "110111"}},        {"29", {1, "AUTORIZADA"}},     {"30", {1, "AUTORIZADA"}},
        {"31", {1, "AUTORIZADA"}},    {"32", {1, "AUTORIZADA"}},     {"33", {1, "AUTORIZADA"}},
        {"34", {1, "AUTORIZADA"}},    {"35", {1, "AUTORIZADA"}},     {"36", {1, "AUTORIZADA"}},
        {"37", {1, "SEM PROTOCOLO"}}, {"38", {1, "SEM PROTOCOLO"}},  {"39", {1, "SEM PROTOCOLO"}},
        {"40", {0, "110110"}},        {"41", {1, "AUTORIZADA"}},     {"42", {1, "AUTORIZADA"}},
        {"43", {1, "AUTORIZADA"}},    {"44", {1, "AUTORIZADA"}},     {"45", {1, "AUTORIZADA"}},
        {"46", {1, "AUTORIZADA"}},    {"47", {1, "AUTORIZADA"}},     {"48", {1, "SEM PROTOCOLO"}},
        {"49", {1, "SEM PROTOCOLO"}}, {"50", {0, "110110"}},         {"51", {1, "AUTORIZADA"}},
        {"52", {1, "AUTORIZADA"}},    {"53", {1, "CANCELADA"}},      {"54", {1, "AUTORIZADA"}},
        {"55", {1, "SEM PROTOCOLO"}}, {"56", {1, "AUTORIZADA"}},     {"57", {1, "AUTORIZADA"}},
        {"58", {1, "AUTORIZADA"}},    {"59", {1, "SEM PROTOCOLO"}},
    };
    const QDir pasta(testsupport::corpusDir() + QStringLiteral("/nfe"));
    int vistos = 0;
    // The name filter of QDir ignores case unless told otherwise, so a file ending in .XML is
    // taken too. Subfolders are not entered.
    for (const QString& nome : pasta.entryList(QStringList{QStringLiteral("*.xml")}, QDir::Files)) {
        // The first two characters of the file name are the key into the table; the rest of the
        // name plays no part.
        const auto it = esperado.find(nome.left(2));
        // A file whose prefix is not in the table stops the test, since the iterator is
        // dereferenced below. A new corpus file therefore needs its row.
        ASSERT_NE(it, esperado.end()) << nome.toStdString();
        ++vistos;
        QFile f(pasta.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        pugi::xml_document doc;
        // The raw bytes of the file go to CarregaXml, where the other tests hand over text already
        // decoded, so the encoding of each file is part of what is read here.
        ASSERT_TRUE(xml::CarregaXml(doc, f.readAll()).ok) << nome.toStdString();
        const DocumentoNfeXml d = LeDocumentoNfeXml(doc);
        ASSERT_EQ(int(d.notas.size()), it->second.first) << nome.toStdString();
        // The second value of a row has two meanings: with no note it is the type of the first
        // event, as 110110 for file 10, and otherwise the situation of the first note.
        if (d.notas.empty()) {
            EXPECT_EQ(d.tipo, DocumentoNfeXml::Tipo::Evento) << nome.toStdString();
            ASSERT_FALSE(d.eventos.empty()) << nome.toStdString();
            EXPECT_EQ(d.eventos[0].tipo, QLatin1String(it->second.second)) << nome.toStdString();
        } else {
            EXPECT_EQ(d.notas[0].situacao, QLatin1String(it->second.second)) << nome.toStdString();
        }
    }
    // The loop alone would pass on an empty folder. Comparing the count with the 59 rows makes a
    // missing file fail, and so does a second file with a prefix already used.
    EXPECT_EQ(vistos, int(esperado.size()));
}

}  // namespace
