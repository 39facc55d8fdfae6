// The NF-e import driver: documents of every kind written by hand with
// their outcomes and rows, one note as one unit, encodings, a DOCTYPE that
// must not be followed, duplicates and events, and the real corpus twice.

#include "CorpusSupport.h"
#include "XmlGolden.h"
#include "XmlStoreFixture.h"

#include "fb/Catalog.h"
#include "fb/Query.h"
#include "imports/nfe/ContextoImportacaoXml.h"
#include "imports/nfe/SinkLinhasXml.h"
#include "imports/nfe/TNfeTxt2.h"
#include "imports/nfe/Tdmxmlfb2.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>

using namespace xmlteste;
using namespace xmlgolden;
using R = ResultadoImportacaoXml;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

QByteArray Hash(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// The outcome as one line: kind, then what matters for it.
QString Linha(const R& r) {
    QString t = NomeResultadoXml(r.tipo);
    if (r.tipo == R::Tipo::Nota) t += QLatin1Char(' ') + r.situacao;
    if (r.tipo == R::Tipo::NaoImportado) t += QLatin1Char(' ') + r.raiz;
    if (r.tipo == R::Tipo::Erro) t += QLatin1Char(' ') + r.leitor + QLatin1Char(' ') + r.tabela;
    return t;
}

// A batch over the files of a folder, in name order.
QMap<QString, R> ImportaPasta(ContextoImportacaoXml& ctx, const QString& pasta, const QString& descricao) {
    QMap<QString, R> r;
    EXPECT_TRUE(ctx.InicializaImportaXmlNfe(QString(), descricao));
    for (const QString& nome : QDir(pasta).entryList({S("*.xml")}, QDir::Files, QDir::Name)) {
        ctx.AtribuiArquivoAtualXml(pasta, nome);
        ctx.Nfe().Limpa();
        r.insert(nome, ctx.ImportaArquivoXml());
    }
    ctx.ZeraImportacaoAtual();
    return r;
}

}  // namespace

// ==================================================================== corpus

// The 59 real files copied to a temporary folder and imported twice into
// one store. Outcomes, situations and warnings as the corpus's description
// gives them, file by file; every file's bytes unchanged.
TEST(XmlImportCorpus, TheCorpusTwiceWithItsOutcomesSituationsAndWarnings) {
    BREVANTON_REQUIRE_CORPUS(S("nfe"));
    Armazem a;
    ASSERT_TRUE(a.xml->AbreBancoDeDados()) << a.xml->MensagemFalha;
    const QString pasta = a.pasta.file(S("nfe"));
    ASSERT_TRUE(QDir().mkpath(pasta));
    const QDir origem(testsupport::corpusPath(S("nfe")));
    QMap<QString, QByteArray> antes;
    for (const QString& nome : origem.entryList({S("*.xml")}, QDir::Files, QDir::Name)) {
        ASSERT_TRUE(QFile::copy(origem.filePath(nome), pasta + QLatin1Char('/') + nome));
        antes.insert(nome, Hash(pasta + QLatin1Char('/') + nome));
    }
    ASSERT_EQ(antes.size(), 59);

    // By file number, from the corpus's description.
    const QMap<QString, QString> situacoes{{"09", "CANCELADA"},      {"26", "CANCELADA"},     {"27", "CANCELADA"},
                                           {"53", "CANCELADA"},      {"16", "DENEGADA"},      {"11", "NAO AUTORIZADA"},
                                           {"48", "SEM PROTOCOLO"}, {"59", "SEM PROTOCOLO"}};
    const QStringList eventos{"10", "24", "25", "28", "40", "50"};
    const QStringList semProtocolo{"01", "17", "18", "22", "23", "37", "38", "39", "49"};
    const QStringList digito{"08", "26", "27", "29", "54"};
    // 59's protocol names the key "EAIOjea".
    const QStringList idProtocolo{"08", "54", "58", "59"};

    ContextoImportacaoXml& ctx = a.xml->Importacao();
    const QMap<QString, R> primeira = ImportaPasta(ctx, pasta, S("corpus"));
    for (auto it = primeira.begin(); it != primeira.end(); ++it) {
        const QString n = it.key().left(2);
        const R& r = it.value();
        SCOPED_TRACE(it.key().toStdString());
        QString esperado;
        if (eventos.contains(n)) esperado = S("EVENTO");
        else if (semProtocolo.contains(n)) esperado = S("NAO_IMPORTADO NFe");
        else if (n == QLatin1String("55")) esperado = S("NAO_IMPORTADO enviNFe");
        else esperado = S("NOTA");
        QString obtido = Linha(r);
        if (r.tipo == R::Tipo::Nota) obtido = S("NOTA");
        EXPECT_EQ(obtido, esperado) << r.mensagem.toStdString();
        const bool avisaDigito = r.avisos.filter(S("dígito verificador")).size() == 1;
        const bool avisaId = r.avisos.filter(S("difere da chave do protocolo")).size() == 1;
        EXPECT_EQ(avisaDigito, digito.contains(n)) << r.avisos.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(avisaId, idProtocolo.contains(n)) << r.avisos.join(QLatin1Char('\n')).toStdString();
    }
    // The synthetic note: its random protocol status is no code, its unit
    // prices have more digits than an exact number holds.
    EXPECT_EQ(primeira.value(S("59_notaprocessada.xml")).avisos.filter(S("cStat 'OK'")).size(), 1);
    EXPECT_EQ(primeira.value(S("59_notaprocessada.xml")).avisos.filter(S("9999999999,9999999999 arredondado")).size(), 2);

    // The situations after the batch: cancellations that came after their
    // note (28 after 27) count as well.
    QMap<QString, QString> porArquivo;
    for (const QString& l : Linhas(a.Caminho(), S("SELECT E.NOMEARQ, N.SITUACAO FROM X000_ARQXML E "
                                                  "JOIN VIEW_TABNOTAS N ON N.CODIGONFE = E.CODIGONFE")))
        porArquivo.insert(l.section(QLatin1Char('|'), 0, 0).left(2), l.section(QLatin1Char('|'), 1));
    EXPECT_EQ(porArquivo.size(), 43);
    for (auto it = porArquivo.begin(); it != porArquivo.end(); ++it)
        EXPECT_EQ(it.value(), situacoes.value(it.key(), S("AUTORIZADA"))) << it.key().toStdString();
    // Every note's own layout is stored; two files wrap a note of one
    // layout in an envelope of another.
    EXPECT_EQ(Linhas(a.Caminho(), S("SELECT COUNT(*) FROM X000_ARQXML WHERE INFNFE_VERSAO IS NULL")), QStringList{"0"});
    EXPECT_EQ(Linhas(a.Caminho(), S("SELECT SUBSTRING(NOMEARQ FROM 1 FOR 2), NFEPROC_VERSAO, INFNFE_VERSAO FROM X000_ARQXML "
                                    "WHERE NFEPROC_VERSAO <> INFNFE_VERSAO ORDER BY NOMEARQ")),
              (QStringList{"27|4.00|3.10", "51|3.10|4.00"}));

    // The second import stores nothing new.
    const QMap<QString, R> segunda = ImportaPasta(ctx, pasta, S("de novo"));
    QMap<QString, int> tipos;
    for (const R& r : segunda) ++tipos[Linha(r)];
    EXPECT_EQ(tipos, (QMap<QString, int>{{"DUPLICADA", 43},
                                         {"EVENTO_DUPLICADO", 6},
                                         {"NAO_IMPORTADO NFe", 9},
                                         {"NAO_IMPORTADO enviNFe", 1}}));
    EXPECT_EQ(Linhas(a.Caminho(), S("SELECT COUNT(*) FROM X000_ARQXML")), QStringList{"43"});
    EXPECT_EQ(Linhas(a.Caminho(), S("SELECT COUNT(*) FROM X380_EVENTOS")), QStringList{"8"});
    for (auto it = antes.begin(); it != antes.end(); ++it)
        EXPECT_EQ(Hash(pasta + QLatin1Char('/') + it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files).size(), 59);
}

// ================================================================ documents

namespace {

// An authorised note written by hand around its key: ide, emit, one item
// per CFOP given (each with ICMS00), and its protocol with status 100.
QString Nota(const QString& chave, const QString& versao = S("4.00"), const QStringList& cfops = {S("5102")},
             const QString& emitente = S("EMPRESA EXEMPLO"), bool protocoloPrimeiro = false) {
    QString itens;
    for (qsizetype i = 0; i < cfops.size(); ++i)
        itens += QStringLiteral("<det nItem=\"%1\"><prod><cProd>P%1</cProd><CFOP>%2</CFOP><vProd>10.00</vProd></prod>"
                                "<imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST><vICMS>1.70</vICMS></ICMS00></ICMS>"
                                "</imposto></det>")
                     .arg(i + 1)
                     .arg(cfops[i]);
    const QString nfe = QStringLiteral("<NFe><infNFe Id=\"NFe%1\" versao=\"%2\"><ide><cUF>29</cUF><nNF>%3</nNF>"
                                       "<dEmi>2011-03-05</dEmi></ide><emit><CNPJ>11222333000181</CNPJ><xNome>%4</xNome>"
                                       "<enderEmit><xMun>SALVADOR</xMun><UF>BA</UF></enderEmit></emit>%5</infNFe></NFe>")
                            .arg(chave, versao, chave.mid(25, 9), emitente, itens);
    const QString prot = QStringLiteral("<protNFe versao=\"%2\"><infProt Id=\"ID1%3\"><tpAmb>1</tpAmb><chNFe>%1</chNFe>"
                                        "<nProt>1%3</nProt><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo>"
                                        "</infProt></protNFe>")
                             .arg(chave, versao, chave.mid(30, 14));
    return QStringLiteral("<nfeProc versao=\"%1\" xmlns=\"http://www.portalfiscal.inf.br/nfe\">").arg(versao) +
           (protocoloPrimeiro ? prot + nfe : nfe + prot) + QStringLiteral("</nfeProc>");
}

const QString kDeclaracao = S("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

QString Evento(const QString& chave, const char* tipo, const char* cstat) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><procEventoNFe versao=\"1.00\"><evento versao=\"1.00\">"
                          "<infEvento Id=\"ID%2%101\"><chNFe>%1</chNFe><dhEvento>2011-03-06T10:00:00-03:00</dhEvento>"
                          "<tpEvento>%2</tpEvento><nSeqEvento>1</nSeqEvento><detEvento><nProt>1</nProt></detEvento>"
                          "</infEvento></evento><retEvento versao=\"1.00\"><infEvento><cStat>%3</cStat>"
                          "<xMotivo>Evento registrado e vinculado a NF-e</xMotivo><chNFe>%1</chNFe>"
                          "<nProt>129110000000099</nProt></infEvento></retEvento></procEventoNFe>")
        .arg(chave, S(tipo), S(cstat));
}

// Keys written by hand with their check digits (modulus 11 over the first
// 43 digits, weights 2 to 9 from the right).
const QString K1 = S("29110311222333000181550010000012341000012345");
const QString K2 = S("29110311222333000181550010000012351000012350");
const QString K3 = S("29110311222333000181550010000012361000012366");
const QString K4 = S("29110311222333000181550010000012371000012371");
const QString K5 = S("29110311222333000181550010000012381000012387");
const QString K6 = S("29110311222333000181550010000012391000012392");
const QString K7 = S("29110311222333000181550010000012401000012407");
const QString K9 = S("29110311222333000181550010000012421000012428");
const QString K10 = S("29110311222333000181550010000012431000012433");
const QString K11 = S("29110311222333000181550010000012441000012449");
const QString K12 = S("29110311222333000181550010000012451000012454");
const QString K13 = S("29110311222333000181550010000012461000012460");
const QString K14 = S("29110311222333000181550010000012471000012475");
const QString K15 = S("29110311222333000181550010000012481000012480");
const QString K16 = S("29110311222333000181550010000012491000012496");

struct Documento {
    const char* arquivo;
    QByteArray bytes;  // empty: no file at all
    const char* resultado;
};

// A batch into the memory sink, started under the name given (iniciado:
// whether it started), its documents imported one at a time.
struct LoteNaMemoria {
    SinkMemoriaXml sink;
    TNfeTxt2 nfe;
    ContextoImportacaoXml ctx{sink, nfe};
    const bool iniciado;
    explicit LoteNaMemoria(const QString& nome) : iniciado(ctx.InicializaImportaXmlNfe(QString(), nome)) {}
    // One document, as the file /xml/<arquivo>.
    R Importa(const QString& arquivo, const QByteArray& bytes) {
        ctx.AtribuiArquivoAtualXml(S("/xml"), arquivo);
        nfe.Limpa();
        return ctx.ImportaDocumentoXml(bytes);
    }
};

}  // namespace

// The note of the golden file through the memory sink: its groups, then
// its file row with the declaration, versions, protocol and key.
TEST(XmlImportDocuments, AnAuthorisedNoteGivesItsGoldenRows) {
    QFile f(Fixture(S("nfeproc400.xml")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    LoteNaMemoria lote(S("um"));
    ASSERT_TRUE(lote.iniciado);
    const R r = lote.Importa(S("nfeproc400.xml"), f.readAll());
    EXPECT_EQ(Linha(r), S("NOTA AUTORIZADA"));
    EXPECT_TRUE(r.avisos.isEmpty()) << r.avisos.join(QLatin1Char('\n')).toStdString();
    ComparaBlocos(Blocos(lote.sink).mid(1), Esperado(S("nfeproc400.linhas")));
}

// A file whose bytes break UTF-8 while it says it is UTF-8 (by its
// declaration, or by declaring no encoding) is read whole as Windows-1252,
// and its warning names the cause and the first byte out of place; a file
// whose bytes are what it declares gets no warning.
TEST(XmlImportDocuments, BytesThatAreNotTheDeclaredUtf8AreReadAsWindows1252) {
    const QString utf8 = S("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    const QString semCodificacao = S("<?xml version=\"1.0\"?>");
    const QString cp1252 = S("<?xml version=\"1.0\" encoding=\"windows-1252\"?>");
    // The emitter's name stands after this text of the note.
    const auto antes = [](const QString& declaracao) {
        const QString d = declaracao + Nota(K1, S("4.00"), {S("5102")}, S("@"));
        return d.left(d.indexOf(QLatin1Char('@'))).toLatin1().size();
    };
    struct Caso {
        const char* nome;
        QString declaracao;
        QByteArray emitente;  // the name's bytes as the file holds them
        QString aviso;        // %1: where the first byte out of place stands
        qsizetype deslocamento;  // of that byte within the name
        QString lido;
    };
    const Caso casos[] = {
        {"UTF-8 as declared", utf8, "A\xC3\x87\xC3\x9A" "CAR", QString(), -1, S("AÇÚCAR")},
        {"Windows-1252 as declared", cp1252, "A\xC7\xDA" "CAR", QString(), -1, S("AÇÚCAR")},
        {"Windows-1252 declared UTF-8", utf8, "A\xC7\xDA" "CAR",
         S("arquivo declarado UTF-8 com bytes que não são UTF-8 (o primeiro na posição %1): lido como Windows-1252"), 1,
         S("AÇÚCAR")},
        {"Windows-1252 with no encoding declared", semCodificacao, "A\xC7\xDA" "CAR",
         S("arquivo sem codificação declarada (vale UTF-8) com bytes que não são UTF-8 (o primeiro na posição %1): lido "
           "como Windows-1252"),
         1, S("AÇÚCAR")},
        // A good sequence before a cut one: the whole file is the code page,
        // C3 87 read as "Ã‡".
        {"UTF-8 cut short", utf8, "A\xC3\x87\xC3" "CAR",
         S("arquivo declarado UTF-8 com bytes que não são UTF-8 (o primeiro na posição %1): lido como Windows-1252"), 3,
         S("AÃ‡ÃCAR")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QByteArray nota = (c.declaracao + Nota(K1, S("4.00"), {S("5102")}, S("@"))).toLatin1();
        QByteArray bytes = nota;
        bytes.replace("@", c.emitente);
        LoteNaMemoria lote(S("codificação"));
        ASSERT_TRUE(lote.iniciado);
        const R r = lote.Importa(S("n.xml"), bytes);
        EXPECT_EQ(Linha(r), S("NOTA AUTORIZADA"));
        const QStringList esperado =
            c.aviso.isEmpty() ? QStringList() : QStringList{c.aviso.arg(antes(c.declaracao) + c.deslocamento)};
        EXPECT_EQ(r.avisos, esperado);
        const auto emitentes = lote.sink.DaTabela(S("X010_EMIT"));
        ASSERT_EQ(emitentes.size(), 1u);
        EXPECT_EQ(emitentes[0]->Valor(S("XNOME")).toString(), c.lido);
    }
}

// An exporter's wrapper around the envelope: the note is imported with its
// protocol, as the bare envelope would be.
TEST(XmlImportDocuments, AWrappedEnvelopeIsImportedWithItsProtocol) {
    for (const QString& texto : {Nota(K16), S("<dados><nfe>") + Nota(K16) + S("</nfe></dados>")}) {
        SCOPED_TRACE(texto.left(30).toStdString());
        LoteNaMemoria lote(S("embrulho"));
        ASSERT_TRUE(lote.iniciado);
        const R r = lote.Importa(S("n.xml"), (kDeclaracao + texto).toUtf8());
        EXPECT_EQ(Linha(r), S("NOTA AUTORIZADA"));
        const auto arquivos = lote.sink.DaTabela(S("X000_ARQXML"));
        ASSERT_EQ(arquivos.size(), 1u);
        EXPECT_EQ(arquivos[0]->Valor(S("INFPROT_ID")).toString(), S("ID112491000012496"));
        EXPECT_EQ(arquivos[0]->Valor(S("CSTAT_PROT")).toString(), S("100"));
        EXPECT_EQ(arquivos[0]->Valor(S("INFNFE_ID")).toString(), S("NFE") + K16);
    }
}

// The note's Id and layout come from infNFe's attributes named ID and
// VERSAO once upper-cased, in any letter case, the first of each that is
// not empty: the Id upper-cased, the layout trimmed. A name beyond ASCII
// counts by its own upper case ("ı" is "I", "ſ" is "S").
TEST(XmlImportDocuments, TheNotesIdAndLayoutAreTheAttributesNamedSoInAnyCase) {
    const QString comum = S("Id=\"NFe") + K16 + S("\" versao=\"4.00\"");
    const struct {
        QString atributos;
        const char* id;
        const char* versao;
    } casos[] = {
        {S("id=\"nfe") + K16 + S("\" VERSAO=\" 4.00 \""), "NFE", "4.00"},
        {S("ID=\"NFe") + K16 + S("\" VerSao=\"3.10\" versao=\"4.00\""), "NFE", "3.10"},
        {S("iD=\"\" Id=\"NFe") + K16 + S("\" versao=\"\" VERSAO=\"4.00\""), "NFE", "4.00"},
        {S("ıd=\"nFe") + K16 + S("\" verſao=\"4.00\""), "NFE", "4.00"},
        {S("idé=\"NFe") + K16 + S("\" Id=\"x") + K16 + S("\" versaõ=\"9\" Versao=\"4.00\""), "X", "4.00"},
        {S("Idx=\"NFe") + K16 + S("\" xversao=\"4.00\" ") + comum, "NFE", "4.00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.atributos.toStdString());
        LoteNaMemoria lote(S("atributos"));
        ASSERT_TRUE(lote.iniciado);
        QString texto = Nota(K16);
        texto.replace(comum, c.atributos);
        const R r = lote.Importa(S("n.xml"), (kDeclaracao + texto).toUtf8());
        EXPECT_EQ(Linha(r), S("NOTA AUTORIZADA"));
        const auto arquivos = lote.sink.DaTabela(S("X000_ARQXML"));
        ASSERT_EQ(arquivos.size(), 1u);
        EXPECT_EQ(arquivos[0]->Valor(S("INFNFE_ID")).toString(), S(c.id) + K16);
        EXPECT_EQ(arquivos[0]->Valor(S("INFNFE_VERSAO")).toString(), S(c.versao));
    }
}

// Each text stored with "?" is named where the reader met it: an item's
// unexpected element by its note and item, an unexpected element's name, a
// note without key by its number, an event's words by the event and its
// note; each by its table and column.
TEST(XmlImportDocuments, EachTextStoredWithAQuestionMarkIsNamedByItsPlaceAndColumn) {
    Armazem a;
    ASSERT_TRUE(a.xml->AbreBancoDeDados()) << a.xml->MensagemFalha;
    const auto com = [](QString t, const char* de, const char* para) { return t.replace(S(de), S(para)); };
    const struct {
        const char* porque;
        QString documento;
        R::Tipo tipo;
        QStringList avisos;
    } casos[] = {
        {"an unexpected element of an item", com(Nota(K1), "</imposto></det>", "</imposto><obsItem>Ω 1</obsItem></det>"),
         R::Tipo::Nota,
         {S("nota ") + K1 + S(", item 1, campo X370_NAO_PREVISTOS.NODE_TEXT (obsItem): \"Ω\" gravado como \"?\"")}},
        {"an unexpected element's name", com(Nota(K2), "</det></infNFe>", "</det><infΩ>1</infΩ></infNFe>"),
         R::Tipo::Nota, {S("nota ") + K2 + S(", campo X370_NAO_PREVISTOS.NODE_NAME: \"Ω\" gravado como \"?\"")}},
        {"a note without key", com(Nota(K3, S("4.00"), {S("5102")}, S("SETA → ≥ LTDA")), " Id=\"NFe", " Chave=\""),
         R::Tipo::Nota, {S("nota 000001236, campo X010_EMIT.XNOME: \"→\", \"≥\" gravados como \"?\"")}},
        {"an event's words", com(Evento(K4, "110110", "135"), "Evento registrado", "Evento Ω registrado"),
         R::Tipo::Evento,
         {S("evento 110110 da nota ") + K4 + S(", campo X380_EVENTOS.XMOTIVO: \"Ω\" gravado como \"?\"")}},
        {"an event naming neither its type nor its note",
         com(com(com(Evento(K5, "110110", "135"), "<tpEvento>110110</tpEvento>", ""), "<chNFe>", "<x>"), "</chNFe>", "</x>")
             .replace(S("Evento registrado"), S("Evento ≥ registrado")),
         R::Tipo::Evento, {S("evento sem tipo, campo X380_EVENTOS.XMOTIVO: \"≥\" gravado como \"?\"")}},
    };
    ContextoImportacaoXml& ctx = a.xml->Importacao();
    ASSERT_TRUE(ctx.InicializaImportaXmlNfe(S("/xml"), S("lugares")));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.porque);
        ctx.AtribuiArquivoAtualXml(S("/xml"), S("a.xml"));
        ctx.Nfe().Limpa();
        const R r = ctx.ImportaDocumentoXml(c.documento.toUtf8());
        EXPECT_EQ(r.tipo, c.tipo) << r.mensagem.toStdString();
        // (The note without key is also told from its protocol's key.)
        EXPECT_EQ(r.avisos.filter(S(" como \"?\"")), c.avisos) << r.avisos.join(" / ").toStdString();
    }
    ctx.ZeraImportacaoAtual();
    EXPECT_EQ(Linhas(a.Caminho(), S("SELECT NODE_NAME, NODE_TEXT FROM X370_NAO_PREVISTOS WHERE NODE_NAME IN ('obsItem', 'inf?')"
                                    " ORDER BY CODIGONFE")),
              (QStringList{S("obsItem|? 1"), S("inf?|1")}));
    EXPECT_EQ(Linhas(a.Caminho(), S("SELECT XMOTIVO FROM X380_EVENTOS ORDER BY CODIGO")),
              (QStringList{S("Evento ? registrado e vinculado a NF-e"), S("Evento ? registrado e vinculado a NF-e")}));
}

// One batch of documents of every kind, written by hand, in file-name
// order, into a real store: each file's outcome, then what the store holds.
TEST(XmlImportDocuments, OutcomesAndStoredRowsOfDocumentsOfEveryKind) {
    Armazem a;
    ASSERT_TRUE(a.xml->AbreBancoDeDados()) << a.xml->MensagemFalha;
    const QString pasta = a.pasta.file(S("lote"));
    ASSERT_TRUE(QDir().mkpath(pasta));
    const QString marcador = a.pasta.file(S("marcador.txt"));
    {
        QFile m(marcador);
        ASSERT_TRUE(m.open(QIODevice::WriteOnly));
        m.write("MARCADOR-SECRETO");
    }
    const QString cp1252 = S("<?xml version=\"1.0\" encoding=\"windows-1252\"?>") + Nota(K5, S("4.00"), {S("5102")}, S("AÇÚCAR"));
    const Documento documentos[] = {
        {"01_400.xml", (kDeclaracao + Nota(K1)).toUtf8(), "NOTA AUTORIZADA"},
        {"02_sem_declaracao.xml", Nota(K2).toUtf8(), "NOTA AUTORIZADA"},
        {"03_310.xml", (kDeclaracao + Nota(K3, S("3.10"))).toUtf8(), "NOTA AUTORIZADA"},
        {"04_200.xml", (kDeclaracao + Nota(K4, S("2.00"))).toUtf8(), "NOTA AUTORIZADA"},
        {"05_cp1252.xml", cp1252.toLatin1(), "NOTA AUTORIZADA"},
        {"06_bom.xml", QByteArray("\xEF\xBB\xBF") + (kDeclaracao + Nota(K6)).toUtf8(), "NOTA AUTORIZADA"},
        {"07_protocolo_primeiro.xml", (kDeclaracao + Nota(K7, S("4.00"), {S("5102")}, S("EMPRESA EXEMPLO"), true)).toUtf8(),
         "NOTA AUTORIZADA"},
        {"08_nfe_sozinha.xml", (kDeclaracao + S("<NFe><infNFe Id=\"NFe") + K1 + S("\"><ide/></infNFe></NFe>")).toUtf8(),
         "NAO_IMPORTADO NFe"},
        // A cancellation before its note, and one (of the older kind) after it.
        {"09_cancelamento.xml", Evento(K9, "110111", "135").toUtf8(), "EVENTO"},
        {"10_cancelada.xml", (kDeclaracao + Nota(K9)).toUtf8(), "NOTA CANCELADA"},
        {"11_nota.xml", (kDeclaracao + Nota(K10)).toUtf8(), "NOTA AUTORIZADA"},
        {"12_proccanc.xml",
         (kDeclaracao + S("<procCancNFe versao=\"2.00\"><cancNFe versao=\"2.00\"><infCanc Id=\"ID") + K10 +
          S("\"><tpAmb>1</tpAmb><xServ>CANCELAR</xServ><chNFe>") + K10 +
          S("</chNFe><nProt>129110000000001</nProt><xJust>ERRO DE DIGITACAO</xJust></infCanc></cancNFe>"
            "<retCancNFe versao=\"2.00\"><infCanc><tpAmb>1</tpAmb><cStat>101</cStat>"
            "<xMotivo>Cancelamento de NF-e homologado</xMotivo><chNFe>") +
          K10 + S("</chNFe><dhRecbto>2011-03-07T09:00:00</dhRecbto><nProt>129110000000100</nProt></infCanc>"
                  "</retCancNFe></procCancNFe>"))
             .toUtf8(),
         "EVENTO"},
        {"13_carta_correcao.xml", Evento(K1, "110110", "135").toUtf8(), "EVENTO"},
        {"14_carta_de_novo.xml", Evento(K1, "110110", "135").toUtf8(), "EVENTO_DUPLICADO"},
        // The third item's CFOP is no number: the whole note is undone.
        {"15_cfop_errado.xml", (kDeclaracao + Nota(K11, S("4.00"), {S("5102"), S("5102"), S("51O2")})).toUtf8(),
         "ERRO PegaDetNfe X111_PROD"},
        {"16_mesma_chave.xml", (kDeclaracao + Nota(K1)).toUtf8(), "DUPLICADA"},
        {"17_malformado.xml", (kDeclaracao + S("<nfeProc versao=\"4.00\"><NFe>")).toUtf8(), "XML_INVALIDO"},
        {"18_vazio.xml", QByteArray(""), "XML_INVALIDO"},
        {"19_entidade.xml",
         (S("<?xml version=\"1.0\"?><!DOCTYPE nfeProc [<!ENTITY xxe SYSTEM \"file://") + marcador + S("\">]>") +
          Nota(K12).replace(S("<cUF>29</cUF>"), S("<cUF>&xxe;</cUF>")))
             .toUtf8(),
         "NOTA AUTORIZADA"},
        {"20_fora_do_cp1252.xml", (kDeclaracao + Nota(K13, S("4.00"), {S("5102")}, S("SETA \xe2\x86\x92 LTDA"))).toUtf8(),
         "NOTA AUTORIZADA"},
        // Notes without Id are stored every time.
        {"22_sem_id.xml", (kDeclaracao + Nota(K2).replace(S(" Id=\"NFe") + K2 + S("\""), QString())).toUtf8(),
         "NOTA AUTORIZADA"},
        {"23_sem_id_de_novo.xml", (kDeclaracao + Nota(K2).replace(S(" Id=\"NFe") + K2 + S("\""), QString())).toUtf8(),
         "NOTA AUTORIZADA"},
        // The envelope of a later layout around a note of an earlier one.
        {"24_versoes.xml",
         (kDeclaracao + Nota(K14, S("3.10")).replace(S("<nfeProc versao=\"3.10\""), S("<nfeProc versao=\"4.00\""))).toUtf8(),
         "NOTA AUTORIZADA"},
        // A protocol of another key, not even of 44 digits.
        {"25_protocolo_de_outra_chave.xml",
         (kDeclaracao + Nota(K15).replace(S("<chNFe>") + K15, S("<chNFe>12345"))).toUtf8(), "NOTA AUTORIZADA"},
        // An exporter's wrapper around the envelope, its <nfe> named like
        // the note: the nfeProc inside is imported with its protocol.
        {"26_embrulhada.xml", (kDeclaracao + S("<dados><nfe>") + Nota(K16) + S("</nfe></dados>")).toUtf8(),
         "NOTA AUTORIZADA"},
    };
    for (const Documento& d : documentos) {
        QFile f(pasta + QLatin1Char('/') + S(d.arquivo));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(d.bytes);
    }
    ContextoImportacaoXml& ctx = a.xml->Importacao();
    ASSERT_TRUE(ctx.InicializaImportaXmlNfe(QString(), S("documentos")));
    QMap<QString, R> r;
    QMap<QString, qint64> codigos;
    for (const Documento& d : documentos) {
        ctx.AtribuiArquivoAtualXml(pasta, S(d.arquivo));
        ctx.Nfe().Limpa();
        r.insert(S(d.arquivo), ctx.ImportaArquivoXml());
        codigos.insert(S(d.arquivo), ctx.CodigoNfeAtualXml);
    }
    // A file that vanished before its turn, and a folder named as a file.
    ctx.AtribuiArquivoAtualXml(pasta, S("21_sumiu.xml"));
    EXPECT_EQ(Linha(ctx.ImportaArquivoXml()), S("AUSENTE"));
    ASSERT_TRUE(QDir().mkpath(pasta + S("/22_pasta.xml")));
    ctx.AtribuiArquivoAtualXml(pasta, S("22_pasta.xml"));
    EXPECT_EQ(Linha(ctx.ImportaArquivoXml()), S("AUSENTE"));
    ctx.ZeraImportacaoAtual();

    for (const Documento& d : documentos)
        EXPECT_EQ(Linha(r.value(S(d.arquivo))), S(d.resultado)) << d.arquivo << ": " << r.value(S(d.arquivo)).mensagem.toStdString();
    const R& duplicada = r.value(S("16_mesma_chave.xml"));
    EXPECT_EQ(duplicada.motivo, S("já importada no lote 1, arquivo ") + pasta + S("/01_400.xml"));
    EXPECT_EQ(ctx.LogImportacao.filter(S("16_mesma_chave.xml")).size(), 1);
    EXPECT_EQ(ctx.LogImportacao.filter(S("15_cfop_errado.xml")).size(), 1);
    const R& malformado = r.value(S("17_malformado.xml"));
    EXPECT_FALSE(malformado.mensagem.isEmpty());
    EXPECT_GT(malformado.posicao, 0);
    EXPECT_EQ(r.value(S("20_fora_do_cp1252.xml")).avisos,
              QStringList{S("nota ") + K13 + S(", campo X010_EMIT.XNOME: \"\u2192\" gravado como \"?\"")});
    EXPECT_TRUE(r.value(S("01_400.xml")).avisos.isEmpty()) << r.value(S("01_400.xml")).avisos.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(r.value(S("24_versoes.xml")).avisos.isEmpty()) << r.value(S("24_versoes.xml")).avisos.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(r.value(S("25_protocolo_de_outra_chave.xml")).avisos,
              QStringList{S("Id NFE") + K15 + S(" difere da chave do protocolo 12345")});

    // The file rows: declaration lines whole, versions, protocol Id and
    // status, key; the file without declaration has none.
    EXPECT_EQ(Linhas(a.Caminho(), S("SELECT NOMEARQ, XML_VERSION, XML_ENCODING, NFEPROC_VERSAO, INFNFE_VERSAO, PROTNFE_VERSAO, "
                                    "INFPROT_ID, CSTAT_PROT, INFNFE_ID, CODIGOIMP FROM X000_ARQXML ORDER BY CODIGONFE")),
              (QStringList{
                  "01_400.xml|version=1.0|encoding=UTF-8|4.00|4.00|4.00|ID112341000012345|100|NFE" + K1 + "|1",
                  "02_sem_declaracao.xml|||4.00|4.00|4.00|ID112351000012350|100|NFE" + K2 + "|1",
                  "03_310.xml|version=1.0|encoding=UTF-8|3.10|3.10|3.10|ID112361000012366|100|NFE" + K3 + "|1",
                  "04_200.xml|version=1.0|encoding=UTF-8|2.00|2.00|2.00|ID112371000012371|100|NFE" + K4 + "|1",
                  "05_cp1252.xml|version=1.0|encoding=windows-1252|4.00|4.00|4.00|ID112381000012387|100|NFE" + K5 + "|1",
                  "06_bom.xml|version=1.0|encoding=UTF-8|4.00|4.00|4.00|ID112391000012392|100|NFE" + K6 + "|1",
                  "07_protocolo_primeiro.xml|version=1.0|encoding=UTF-8|4.00|4.00|4.00|ID112401000012407|100|NFE" + K7 + "|1",
                  "10_cancelada.xml|version=1.0|encoding=UTF-8|4.00|4.00|4.00|ID112421000012428|100|NFE" + K9 + "|1",
                  "11_nota.xml|version=1.0|encoding=UTF-8|4.00|4.00|4.00|ID112431000012433|100|NFE" + K10 + "|1",
                  "19_entidade.xml|version=1.0||4.00|4.00|4.00|ID112451000012454|100|NFE" + K12 + "|1",
                  "20_fora_do_cp1252.xml|version=1.0|encoding=UTF-8|4.00|4.00|4.00|ID112461000012460|100|NFE" + K13 + "|1",
                  "22_sem_id.xml|version=1.0|encoding=UTF-8|4.00|4.00|4.00|ID112351000012350|100||1",
                  "23_sem_id_de_novo.xml|version=1.0|encoding=UTF-8|4.00|4.00|4.00|ID112351000012350|100||1",
                  "24_versoes.xml|version=1.0|encoding=UTF-8|4.00|3.10|3.10|ID112471000012475|100|NFE" + K14 + "|1",
                  "25_protocolo_de_outra_chave.xml|version=1.0|encoding=UTF-8|4.00|4.00|4.00|ID112481000012480|100|NFE" + K15 +
                      "|1",
                  "26_embrulhada.xml|version=1.0|encoding=UTF-8|4.00|4.00|4.00|ID112491000012496|100|NFE" + K16 + "|1",
              }));
    // The file rows without key, as the import window lists them.
    {
        ui::DataSource* ds = a.xml->AbreXmlImpComIdNulo();
        QStringList semId;
        for (ds->DataSet()->First(); !ds->DataSet()->Eof(); ds->DataSet()->Next())
            semId << ds->DataSet()->FieldByName(S("NOMEARQ")).AsString();
        a.xml->FechaDataSet(ds->DataSet());
        semId.sort();
        EXPECT_EQ(semId, (QStringList{"22_sem_id.xml", "23_sem_id_de_novo.xml"}));
    }
    EXPECT_EQ(Linhas(a.Caminho(), S("SELECT XNOME FROM X010_EMIT WHERE CODIGONFE = ") +
                                      QString::number(codigos.value(S("05_cp1252.xml")))),
              QStringList{S("AÇÚCAR")});
    // The entity was never resolved: its reference stays, the marker is
    // nowhere.
    EXPECT_EQ(Linhas(a.Caminho(), S("SELECT CUF FROM X001_IDE WHERE CODIGONFE = ") +
                                      QString::number(codigos.value(S("19_entidade.xml")))),
              QStringList{S("&xxe;")});
    for (const char* consulta : {"SELECT COUNT(*) FROM X001_IDE WHERE CUF CONTAINING 'MARCADOR'",
                                 "SELECT COUNT(*) FROM X370_NAO_PREVISTOS WHERE NODE_TEXT CONTAINING 'MARCADOR'"})
        EXPECT_EQ(Linhas(a.Caminho(), S(consulta)), QStringList{"0"}) << consulta;
    // Nothing of the note that failed, in any table of a note.
    const QString falha = QString::number(codigos.value(S("15_cfop_errado.xml")));
    for (const char* tabela : {"X001_IDE", "X010_EMIT", "X111_PROD", "X151_ICMS00", "X150_DET_ICMS", "X000_ARQXML",
                               "X370_NAO_PREVISTOS"})
        EXPECT_EQ(Linhas(a.Caminho(), S("SELECT COUNT(*) FROM ") + S(tabela) + S(" WHERE CODIGONFE = ") + falha),
                  QStringList{"0"})
            << tabela;
    // The events, each once; the situations they give.
    EXPECT_EQ(Linhas(a.Caminho(), S("SELECT CHAVENFE, TPEVENTO, NSEQEVENTO, CSTAT, NPROT, NOME_ARQUIVO, CODIGOIMP "
                                    "FROM X380_EVENTOS ORDER BY CODIGO")),
              (QStringList{K9 + "|110111|1|135|129110000000099|09_cancelamento.xml|1",
                           K10 + "|110111|1|101|129110000000100|12_proccanc.xml|1",
                           K1 + "|110110|1|135|129110000000099|13_carta_correcao.xml|1"}));
    EXPECT_EQ(Linhas(a.Caminho(), S("SELECT CHAVE_XML, SITUACAO FROM VIEW_TABNOTAS WHERE CHAVE_XML IN ('") + K1 +
                                      S("', '") + K9 + S("', '") + K10 + S("', '") + K16 + S("') ORDER BY CODIGONFE")),
              (QStringList{K1 + "|AUTORIZADA", K9 + "|CANCELADA", K10 + "|CANCELADA", K16 + "|AUTORIZADA"}));
    // Every file as it was written.
    for (const Documento& d : documentos) {
        QFile f(pasta + QLatin1Char('/') + S(d.arquivo));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << d.arquivo;
        EXPECT_EQ(f.readAll(), d.bytes) << d.arquivo;
    }
}

// ===================================================================== batch

// A batch whose row cannot be written does not start, and no file is read
// while no batch runs.
TEST(XmlImportBatch, NoFileIsReadWithoutAStartedBatch) {
    SinkQueRecusa sink("X000_0_IMPXML");
    TNfeTxt2 nfe;
    ContextoImportacaoXml ctx(sink, nfe);
    EXPECT_FALSE(ctx.InicializaImportaXmlNfe(QString(), S("falha")));
    EXPECT_EQ(ctx.LogImportacao.size(), 1);
    EXPECT_TRUE(ctx.LogImportacao.value(0).contains(S("linha recusada"))) << ctx.LogImportacao.value(0).toStdString();
    ctx.AtribuiArquivoAtualXml(S("/xml"), S("a.xml"));
    const R r = ctx.ImportaDocumentoXml((kDeclaracao + Nota(K1)).toUtf8());
    EXPECT_EQ(Linha(r), S("ERRO InicializaImportaXmlNfe "));
    EXPECT_TRUE(sink.Linhas.empty());

    // A batch that ended reads no more files either.
    SinkMemoriaXml memoria;
    ContextoImportacaoXml outro(memoria, nfe);
    ASSERT_TRUE(outro.InicializaImportaXmlNfe(QString(), S("um")));
    outro.ZeraImportacaoAtual();
    outro.AtribuiArquivoAtualXml(S("/xml"), S("a.xml"));
    EXPECT_EQ(outro.ImportaDocumentoXml((kDeclaracao + Nota(K1)).toUtf8()).tipo, R::Tipo::Erro);
    EXPECT_EQ(memoria.Linhas.size(), 1u);  // the batch row only
}

// A description with a character the store cannot hold is the user's own
// text: the batch is refused before its row is written, the character named,
// and no batch row keeps a "?". A folder is the file system's: the batch
// goes on with the folder stored with "?" for each such character, and the
// batch's warnings name the place, the column and the characters; a folder
// the store can hold goes in as it is, with no warning.
TEST(XmlImportBatch, ADescriptionTheStoreCannotHoldRefusesTheBatchAFolderIsStoredWithAQuestionMark) {
    Armazem a;
    ASSERT_TRUE(a.xml->AbreBancoDeDados()) << a.xml->MensagemFalha;
    ContextoImportacaoXml& ctx = a.xml->Importacao();
    EXPECT_FALSE(ctx.InicializaImportaXmlNfe(S("/xml/notas"), S("janeiro ✓ Ω")));
    EXPECT_EQ(ctx.LogImportacao.join(" / ").toStdString(),
              "a importação não pôde ser registrada no banco de dados: o banco de dados não guarda os caracteres \"✓\", "
              "\"Ω\" da descrição da importação (seriam gravados como \"?\")");
    EXPECT_EQ(Linhas(a.Caminho(), S("SELECT COUNT(*) FROM X000_0_IMPXML")), QStringList{"0"});

    const struct {
        const char* pasta;
        const char* gravada;
        QStringList avisos;
    } casos[] = {
        {"/xml/notas Ω ≥ 😀 Ω", "/xml/notas ? ? ? ?",
         {S("importação 1, campo X000_0_IMPXML.DIRETORIO: \"Ω\", \"≥\", \"😀\" gravados como \"?\"")}},
        {"/xml/≥", "/xml/?", {S("importação 2, campo X000_0_IMPXML.DIRETORIO: \"≥\" gravado como \"?\"")}},
        {"/xml/ações €", "/xml/ações €", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pasta);
        ASSERT_TRUE(ctx.InicializaImportaXmlNfe(S(c.pasta), S("janeiro"))) << ctx.LogImportacao.join(" / ").toStdString();
        EXPECT_EQ(ctx.AvisosDoLote, c.avisos);
        const qint64 lote = ctx.CodigoImportacaoXml;
        ctx.ZeraImportacaoAtual();
        EXPECT_EQ(Linhas(a.Caminho(), S("SELECT DIRETORIO, DESCRICAO FROM X000_0_IMPXML WHERE CODIGO = ") + QString::number(lote)),
                  QStringList{S(c.gravada) + S("|janeiro")});
    }
}

// A file whose name the store cannot hold, in a folder it can: the note is
// imported, the name stored with "?" for the character, and the file's
// warnings name the note, the column and the character.
TEST(XmlImportBatch, AFileNameTheStoreCannotHoldIsStoredWithAQuestionMarkAndSaidSo) {
    Armazem a;
    ASSERT_TRUE(a.xml->AbreBancoDeDados()) << a.xml->MensagemFalha;
    ContextoImportacaoXml& ctx = a.xml->Importacao();
    ASSERT_TRUE(ctx.InicializaImportaXmlNfe(S("/xml"), S("nomes")));
    ctx.AtribuiArquivoAtualXml(S("/xml"), S("nota Ω.xml"));
    ctx.Nfe().Limpa();
    const R r = ctx.ImportaDocumentoXml((kDeclaracao + Nota(K1)).toUtf8());
    ctx.ZeraImportacaoAtual();
    EXPECT_EQ(r.tipo, R::Tipo::Nota) << r.mensagem.toStdString();
    EXPECT_EQ(r.avisos, QStringList{S("nota ") + K1 + S(", campo X000_ARQXML.NOMEARQ: \"Ω\" gravado como \"?\"")});
    EXPECT_EQ(Linhas(a.Caminho(), S("SELECT NOMEARQ FROM X000_ARQXML")), QStringList{S("nota ?.xml")});
}

// A real note whose two product descriptions, file name and folder name
// hold characters the store cannot hold ("Ω", "≥", an emoji): the note is
// stored whole with "?" for each of them, the warnings name the note (its
// key), the item, the column and the characters, each place and column
// once; the batch's row names its folder. The same file in a second batch
// is recognised as the note already imported.
TEST(XmlImportBatch, ACorpusNoteWithCharactersTheStoreCannotHoldIsStoredWholeAndNamesThem) {
    BREVANTON_REQUIRE_CORPUS(S("nfe"));
    Armazem a;
    ASSERT_TRUE(a.xml->AbreBancoDeDados()) << a.xml->MensagemFalha;
    QFile origem(testsupport::corpusPath(S("nfe")) + S("/05_v4_ComLocalEntrega.xml"));
    ASSERT_TRUE(origem.open(QIODevice::ReadOnly));
    QByteArray bytes = origem.readAll();
    const QByteArray item1 = "<xProd>PN:T5D-02932  -- SOFTWARE A</xProd>";
    const QByteArray item2 = "<xProd>PN:T5D-02932LIC  -- SOFTWARE B</xProd>";
    ASSERT_EQ(bytes.count(item1), 1);
    ASSERT_EQ(bytes.count(item2), 1);
    bytes.replace(item1, "<xProd>PN:T5D-02932  -- SOFTWARE A \xe2\x89\xa5 2</xProd>");
    bytes.replace(item2, "<xProd>PN:T5D-02932LIC  -- SOFTWARE B \xce\xa9 \xe2\x89\xa5 \xf0\x9f\x98\x80</xProd>");
    const QString pasta = a.pasta.file(S("notas Ω ≥ 😀"));
    const QString nome = S("nota Ω ≥ 😀.xml");
    ASSERT_TRUE(QDir().mkpath(pasta));
    {
        QFile f(pasta + QLatin1Char('/') + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    const QString chave = S("35110264542918000145553392048039911837511733");
    const QString tres = S("\"Ω\", \"≥\", \"😀\" gravados como \"?\"");
    const QString pastaGravada = a.pasta.file(S("notas ? ? ?"));

    ContextoImportacaoXml& ctx = a.xml->Importacao();
    const auto importa = [&](const char* descricao) {
        EXPECT_TRUE(ctx.InicializaImportaXmlNfe(pasta, S(descricao))) << ctx.LogImportacao.join(" / ").toStdString();
        const QStringList lote = ctx.AvisosDoLote;
        ctx.AtribuiArquivoAtualXml(pasta, nome);
        ctx.Nfe().Limpa();
        const R r = ctx.ImportaArquivoXml();
        ctx.ZeraImportacaoAtual();
        return std::pair{lote, r};
    };

    const auto [lote, r] = importa("primeira");
    EXPECT_EQ(lote, QStringList{S("importação 1, campo X000_0_IMPXML.DIRETORIO: ") + tres});
    ASSERT_EQ(r.tipo, R::Tipo::Nota) << r.mensagem.toStdString();
    EXPECT_EQ(r.chave, chave);
    // The items in their order; the file's folder and name as every
    // unexpected-node row of the note copies them (once, whatever item the
    // nodes were met in), then as the file row holds them.
    const QString nota = S("nota ") + chave;
    EXPECT_EQ(r.avisos.filter(S(" gravad")),
              (QStringList{nota + S(", item 1, campo X111_PROD.xProd: \"≥\" gravado como \"?\""),
                           nota + S(", item 2, campo X111_PROD.xProd: ") + tres,
                           nota + S(", campo X370_NAO_PREVISTOS.DIR_ARQUIVO: ") + tres,
                           nota + S(", campo X370_NAO_PREVISTOS.NOME_ARQUIVO: ") + tres,
                           nota + S(", campo X000_ARQXML.PATHARQ: ") + tres,
                           nota + S(", campo X000_ARQXML.NOMEARQ: ") + tres}))
        << r.avisos.join("\n").toStdString();
    EXPECT_EQ(r.avisos.filter(S("caracteres fora")).size(), 0);
    // The note has unexpected nodes (of a later layout than its records).
    EXPECT_NE(Linhas(a.Caminho(), S("SELECT COUNT(*) FROM X370_NAO_PREVISTOS")), QStringList{"0"});
    EXPECT_EQ(Linhas(a.Caminho(), S("SELECT DIRETORIO FROM X000_0_IMPXML")), QStringList{pastaGravada});
    EXPECT_EQ(Linhas(a.Caminho(), S("SELECT ID FROM X001_IDE")), QStringList{S("NFE") + chave});
    EXPECT_EQ(Linhas(a.Caminho(), S("SELECT IDDET, XPROD FROM X111_PROD ORDER BY IDDET")),
              (QStringList{S("1|PN:T5D-02932  -- SOFTWARE A ? 2"), S("2|PN:T5D-02932LIC  -- SOFTWARE B ? ? ?")}));
    EXPECT_EQ(Linhas(a.Caminho(), S("SELECT PATHARQ, NOMEARQ FROM X000_ARQXML")),
              QStringList{pastaGravada + QLatin1Char('/') + S("|nota ? ? ?.xml")});
    // Every unexpected-node row of the note names the file as stored.
    EXPECT_EQ(Linhas(a.Caminho(), S("SELECT COUNT(*) FROM X370_NAO_PREVISTOS WHERE DIR_ARQUIVO IS DISTINCT FROM '") +
                                      pastaGravada + S("' OR NOME_ARQUIVO IS DISTINCT FROM 'nota ? ? ?.xml'")),
              QStringList{"0"});

    const auto [lote2, de_novo] = importa("segunda");
    EXPECT_EQ(lote2, QStringList{S("importação 2, campo X000_0_IMPXML.DIRETORIO: ") + tres});
    EXPECT_EQ(de_novo.tipo, R::Tipo::Duplicada);
    EXPECT_EQ(de_novo.motivo, S("já importada no lote 1, arquivo ") + pastaGravada + S("/nota ? ? ?.xml"));
    EXPECT_EQ(Linhas(a.Caminho(), S("SELECT COUNT(*) FROM X001_IDE")), QStringList{"1"});
    EXPECT_EQ(Linhas(a.Caminho(), S("SELECT COUNT(*) FROM X111_PROD")), QStringList{"2"});
}

// The batch's notes are one transaction, made durable every few notes and
// at the end: another connection sees them only then.
TEST(XmlImportBatch, NotesBecomeDurableEveryFewNotesAndAtTheEnd) {
    Armazem a;
    ASSERT_TRUE(a.xml->AbreBancoDeDados()) << a.xml->MensagemFalha;
    ContextoImportacaoXml& ctx = a.xml->Importacao();
    ctx.NotasPorConfirmacao = 2;
    ctx.SegundosPorConfirmacao = 3600;
    ASSERT_TRUE(ctx.InicializaImportaXmlNfe(QString(), S("tres")));
    const QString conta = S("SELECT COUNT(*) FROM X000_ARQXML");
    const QString chaves[] = {K1, K2, K3};
    const char* vistas[] = {"0", "2", "2"};
    for (int i = 0; i < 3; ++i) {
        ctx.AtribuiArquivoAtualXml(S("/xml"), QStringLiteral("%1.xml").arg(i + 1));
        ctx.Nfe().Limpa();
        EXPECT_EQ(ctx.ImportaDocumentoXml((kDeclaracao + Nota(chaves[i])).toUtf8()).tipo, R::Tipo::Nota);
        EXPECT_EQ(Linhas(a.Caminho(), conta), QStringList{S(vistas[i])}) << "after note " << i + 1;
    }
    ctx.ZeraImportacaoAtual();
    EXPECT_EQ(Linhas(a.Caminho(), conta), QStringList{"3"});
}

// A batch draws its note and product codes from the generators in blocks:
// no code is given twice, a note of more items than a block still gets one
// code per item, the next batch goes on past every code handed out, and a
// note read outside a batch takes only its own code.
TEST(XmlImportBatch, CodesComeInBlocksAndAreNeverGivenTwice) {
    Armazem a;
    ASSERT_TRUE(a.xml->AbreBancoDeDados()) << a.xml->MensagemFalha;
    ContextoImportacaoXml& ctx = a.xml->Importacao();
    const auto importa = [&](const QString& descricao, const std::vector<std::pair<QString, int>>& notas) {
        ASSERT_TRUE(ctx.InicializaImportaXmlNfe(QString(), descricao));
        for (const auto& [chave, itens] : notas) {
            ctx.AtribuiArquivoAtualXml(S("/xml"), chave + S(".xml"));
            ctx.Nfe().Limpa();
            const QStringList cfops(itens, S("5102"));
            EXPECT_EQ(ctx.ImportaDocumentoXml((kDeclaracao + Nota(chave, S("4.00"), cfops)).toUtf8()).tipo, R::Tipo::Nota)
                << chave.toStdString();
        }
        ctx.ZeraImportacaoAtual();
    };
    importa(S("primeiro"), {{K1, 1}, {K2, 150}, {K3, 2}});
    EXPECT_EQ(Linhas(a.Caminho(), S("SELECT COUNT(*), COUNT(DISTINCT CODIGO) FROM X111_PROD")), QStringList{"153|153"});
    EXPECT_EQ(Linhas(a.Caminho(), S("SELECT COUNT(DISTINCT CODIGONFE) FROM X000_ARQXML")), QStringList{"3"});
    // Every item's tax row carries its own product's code.
    EXPECT_EQ(Linhas(a.Caminho(), S("SELECT COUNT(*) FROM X150_DET_ICMS D JOIN X111_PROD P ON P.CODIGO = D.CODIGOITEM"
                                    " AND P.CODIGONFE = D.CODIGONFE AND P.IDDET = D.IDDET")),
              QStringList{"153"});
    const qint64 ultimaNota = Linhas(a.Caminho(), S("SELECT MAX(CODIGONFE) FROM X000_ARQXML")).value(0).toLongLong();
    const qint64 ultimoProduto = Linhas(a.Caminho(), S("SELECT MAX(CODIGO) FROM X111_PROD")).value(0).toLongLong();

    importa(S("segundo"), {{K4, 1}});
    const QStringList novo = Linhas(a.Caminho(), S("SELECT A.CODIGONFE, P.CODIGO FROM X000_ARQXML A JOIN X111_PROD P"
                                                   " ON P.CODIGONFE = A.CODIGONFE WHERE A.INFNFE_ID = 'NFE") +
                                                     K4 + S("'"));
    ASSERT_EQ(novo.size(), 1);
    EXPECT_GT(novo[0].section(QLatin1Char('|'), 0, 0).toLongLong(), ultimaNota);
    EXPECT_GT(novo[0].section(QLatin1Char('|'), 1, 1).toLongLong(), ultimoProduto);

    const qint64 gerador = fb::catalog::GeneratorValue(a.xml->db, S("GEN_X001_IDE"));
    ctx.AtribuiArquivoAtualXml(S("/xml"), S("avulso.xml"));
    EXPECT_EQ(ctx.CodigoNfeAtualXml, gerador + 1);
    EXPECT_EQ(fb::catalog::GeneratorValue(a.xml->db, S("GEN_X001_IDE")), gerador + 1);
}


// A text bound to a number column reaches the engine as text, which reads
// it whatever its length: a number is stored, and a text it cannot read
// fails its note alone with the engine's own word, short or long.
TEST(XmlImportBatch, TextsOfNumberColumnsOfAnyLengthAreReadByTheEngine) {
    Armazem a;
    ASSERT_TRUE(a.xml->AbreBancoDeDados()) << a.xml->MensagemFalha;
    ContextoImportacaoXml& ctx = a.xml->Importacao();
    const QString estouro = S("arithmetic exception, numeric overflow, or string truncation");
    const struct {
        QString chave, cfop, falha;  // falha: the first line of the failure, empty for a stored note
    } casos[] = {
        {K1, S("5102"), {}},
        {K2, S("51X2"), S("conversion error from string \"51X2\"")},
        {K3, QString(63, QLatin1Char('0')) + S("6"), estouro},
        {K4, QString(70, QLatin1Char('0')) + S("6102"), estouro},
        {K5, QString(7000, QLatin1Char('A')), estouro},
        {K6, S("5949"), {}},
    };
    ASSERT_TRUE(ctx.InicializaImportaXmlNfe(QString(), S("longos")));
    for (const auto& c : casos) {
        ctx.AtribuiArquivoAtualXml(S("/xml"), c.chave + S(".xml"));
        ctx.Nfe().Limpa();
        const R r = ctx.ImportaDocumentoXml((kDeclaracao + Nota(c.chave, S("4.00"), {c.cfop})).toUtf8());
        EXPECT_EQ(r.tipo, c.falha.isEmpty() ? R::Tipo::Nota : R::Tipo::Erro) << c.cfop.left(80).toStdString();
        EXPECT_EQ(r.mensagem.section(QLatin1Char('\n'), 0, 0), c.falha) << c.cfop.left(80).toStdString();
        if (!c.falha.isEmpty()) EXPECT_EQ(r.tabela, S("X111_PROD"));
    }
    ctx.ZeraImportacaoAtual();
    EXPECT_EQ(Linhas(a.Caminho(), S("SELECT SUBSTRING(A.INFNFE_ID FROM 29 FOR 9), P.CFOP FROM X000_ARQXML A"
                                    " JOIN X111_PROD P ON P.CODIGONFE = A.CODIGONFE ORDER BY 1")),
              (QStringList{"000001234|5102", "000001239|5949"}));
}

// A note's situation by the accepted cancellations of its key, whether an
// earlier batch stored them or this one did before the note.
TEST(XmlImportBatch, ANoteIsCancelledByAnAcceptedCancellationStoredBeforeIt) {
    Armazem a;
    ASSERT_TRUE(a.xml->AbreBancoDeDados()) << a.xml->MensagemFalha;
    ContextoImportacaoXml& ctx = a.xml->Importacao();
    struct Arquivo {
        QString bytes;
        const char* resultado;
    };
    const auto importa = [&](const QString& descricao, const std::vector<Arquivo>& arquivos) {
        ASSERT_TRUE(ctx.InicializaImportaXmlNfe(QString(), descricao));
        int n = 0;
        for (const Arquivo& arq : arquivos) {
            ctx.AtribuiArquivoAtualXml(S("/xml"), QStringLiteral("%1.xml").arg(++n));
            ctx.Nfe().Limpa();
            EXPECT_EQ(Linha(ctx.ImportaDocumentoXml(arq.bytes.toUtf8())), S(arq.resultado)) << descricao.toStdString() << " " << n;
        }
        ctx.ZeraImportacaoAtual();
    };
    // An earlier batch: an accepted cancellation of K1, a refused one of K2.
    importa(S("eventos"), {{Evento(K1, "110111", "135"), "EVENTO"}, {Evento(K2, "110111", "573"), "EVENTO"}});
    importa(S("notas"), {
                            {kDeclaracao + Nota(K1), "NOTA CANCELADA"},
                            {kDeclaracao + Nota(K2), "NOTA AUTORIZADA"},
                            {Evento(K3, "110111", "155"), "EVENTO"},
                            {kDeclaracao + Nota(K3), "NOTA CANCELADA"},
                            {kDeclaracao + Nota(K4), "NOTA AUTORIZADA"},
                        });
}
