// The group readers on small notes written by hand: each fixture's rows,
// in order, against a golden file written by hand from the XML (through the
// memory sink), and the same rows through a real store; notes whose groups
// stand in another order; real files of the corpus; failures that end a
// note.

#include "CorpusSupport.h"
#include "XmlGolden.h"
#include "XmlStoreFixture.h"

#include "fb/Query.h"
#include "imports/nfe/ContextoImportacaoXml.h"
#include "imports/nfe/SinkLinhasXml.h"
#include "imports/nfe/TNfeTxt2.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "common/Rotinasgerais.h"
#include "text/Cp1252.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QRegularExpression>

#include <stdexcept>

using namespace xmlteste;
using namespace xmlgolden;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

void Carrega(pugi::xml_document& doc, const QString& caminho) {
    const pugi::xml_parse_result r = doc.load_file(QFile::encodeName(caminho).constData());
    if (!r) throw std::runtime_error(("não lido: " + caminho + ": " + r.description()).toStdString());
}

// Every infNFe of the document, in document order.
std::vector<pugi::xml_node> NotasDe(const pugi::xml_document& doc) {
    std::vector<pugi::xml_node> notas;
    struct Busca : pugi::xml_tree_walker {
        std::vector<pugi::xml_node>* r;
        bool for_each(pugi::xml_node& n) override {
            if (n.type() == pugi::node_element && QByteArray(n.name()).toUpper() == "INFNFE") r->push_back(n);
            return true;
        }
    } busca;
    busca.r = &notas;
    const_cast<pugi::xml_document&>(doc).traverse(busca);
    return notas;
}

// One note read as one file of the batch: the file's state, the note
// aggregate emptied, the note's Id upper-cased, then its groups.
void LeNota(ContextoImportacaoXml& ctx, const pugi::xml_node& infNFe, const QString& arquivo) {
    ctx.AtribuiArquivoAtualXml(S("/xml"), arquivo);
    ctx.Nfe().Limpa();
    ctx.IdInfNfeAtualXml = S(infNFe.attribute("Id").value()).toUpper();
    ctx.PegaInfNfe(infNFe);
}

// Every note of a fixture, as the files of batch 3.
void LeFixture(ContextoImportacaoXml& ctx, const QString& nome) {
    pugi::xml_document doc;
    Carrega(doc, Fixture(nome));
    ctx.IniciaVarsImportacaoXml(3);
    for (const pugi::xml_node& n : NotasDe(doc)) LeNota(ctx, n, nome);
}

// ------------------------------------------------------------------ store

// A value as the store and the golden file both give it: without
// apostrophes, numbers without trailing decimal zeros, dates mm/dd/yyyy.
QString Normal(QString v) {
    if (v.size() >= 2 && v.startsWith(QLatin1Char('\'')) && v.endsWith(QLatin1Char('\''))) v = v.mid(1, v.size() - 2);
    static const QRegularExpression numero(QStringLiteral("^\\d+(\\.\\d+)?$"));
    if (numero.match(v).hasMatch()) {
        if (v.contains(QLatin1Char('.'))) {
            while (v.endsWith(QLatin1Char('0'))) v.chop(1);
            if (v.endsWith(QLatin1Char('.'))) v.chop(1);
        }
        while (v.size() > 1 && v.startsWith(QLatin1Char('0'))) v.remove(0, 1);
    }
    return v;
}

QString BlocoNormal(const QString& bloco) {
    QStringList l = bloco.split(QLatin1Char('\n'));
    for (qsizetype i = 1; i < l.size(); ++i) {
        const qsizetype b = l[i].indexOf(QLatin1Char(' '));
        l[i] = l[i].left(b) + QLatin1Char(' ') + Normal(l[i].mid(b + 1));
    }
    return l.join(QLatin1Char('\n'));
}

// The rows of the tables of the golden file as the store holds them, each
// table's rows sorted, beside the golden rows of the same tables.
void ComparaArmazem(Armazem& a, const QStringList& esperado) {
    QMap<QString, QStringList> porTabela;
    for (const QString& b : esperado) porTabela[b.section(QLatin1Char('\n'), 0, 0)] << BlocoNormal(b);
    for (auto it = porTabela.begin(); it != porTabela.end(); ++it) {
        fb::Query q(a.xml->db, &a.xml->tr);
        q.setSql(QStringLiteral("SELECT * FROM ") + it.key());
        q.Open();
        QStringList obtido;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList c;
            for (int i = 0; i < q.FieldCount(); ++i) {
                const fb::Field f = q.Fields(i);
                if (f.IsNull()) continue;
                const fb::Value v = f.value();
                const auto* d = std::get_if<fb::Decimal>(&v.storage());
                const QString t = std::holds_alternative<QDate>(v.storage())
                                      ? v.toDate().toString(QStringLiteral("MM/dd/yyyy"))
                                      : (d ? Numero(*d) : v.toString());
                c << f.FieldName().toUpper() + QLatin1Char(' ') + Normal(t);
            }
            obtido << Bloco(it.key(), c);
        }
        q.Close();
        QStringList e = it.value();
        obtido.sort();
        e.sort();
        EXPECT_EQ(obtido, e) << it.key().toStdString();
    }
}

}  // namespace

// ================================================================ fixtures

namespace {
const char* const kFamilias[] = {"identificacao", "partes", "itens", "grupos"};
}

// Each fixture's rows in order through the memory sink, and the same rows
// stored in a real store.
class XmlReaderFixture : public ::testing::TestWithParam<const char*> {};

TEST_P(XmlReaderFixture, RowsInOrderAsTheGoldenFileGivesThem) {
    const QString nome = S(GetParam());
    SinkMemoriaXml sink;
    TNfeTxt2 nfe;
    ContextoImportacaoXml ctx(sink, nfe);
    LeFixture(ctx, nome + S(".xml"));
    ComparaBlocos(Blocos(sink), Esperado(nome + S(".linhas")));
    EXPECT_TRUE(ctx.Avisos.isEmpty()) << ctx.Avisos.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Families, XmlReaderFixture,
                         ::testing::ValuesIn(kFamilias));

// One store takes the four fixtures in turn, emptied and its key generators
// set back between them, so each fixture's codes start at 1 as in its golden
// file.
TEST(XmlReaderStore, EveryFixtureGivesItsGoldenRowsInARealStore) {
    Armazem a;
    ASSERT_TRUE(a.xml->AbreBancoDeDados()) << a.xml->MensagemFalha;
    ContextoImportacaoXml& ctx = a.xml->Importacao();
    for (const char* familia : kFamilias) {
        SCOPED_TRACE(familia);
        const QStringList esperado = Esperado(S(familia) + S(".linhas"));
        LeFixture(ctx, S(familia) + S(".xml"));
        ctx.ZeraImportacaoAtual();
        a.xml->ConfirmaTransacao();
        ComparaArmazem(a, esperado);
        QSet<QString> tabelas;
        for (const QString& b : esperado) tabelas << b.section(QLatin1Char('\n'), 0, 0);
        for (const QString& t : tabelas) a.xml->EnviaComandoTexto(QStringLiteral("DELETE FROM ") + t);
        for (const char* g : {"GEN_X001_IDE", "GEN_X111_PROD", "GEN_X112_PROD_DI"})
            a.xml->EnviaComandoTexto(QStringLiteral("SET GENERATOR ") + S(g) + QStringLiteral(" TO 0"));
    }
    EXPECT_TRUE(a.erros.isEmpty());
}

// ==================================================================== order

namespace {

QStringList Tabelas(const SinkMemoriaXml& sink) {
    QStringList t;
    for (const auto& l : sink.Linhas)
        t << (l.tabela == S("X370_NAO_PREVISTOS") ? l.tabela + QLatin1Char(' ') + l.Valor(S("NODE_NAME")).toString()
                                                   : l.tabela);
    return t;
}

}  // namespace

// Items before ide and emit: the product rows still copy the emission date
// and the emitter, the read-ahead of ide and emit writes no row of its own,
// and the rows follow the document.
TEST(XmlReaderOrder, ItemsBeforeIdeAndEmitGiveTheRowsOfTheOrderedNote) {
    pugi::xml_document doc;
    Carrega(doc, Fixture(S("ordem.xml")));
    const std::vector<pugi::xml_node> notas = NotasDe(doc);
    ASSERT_EQ(notas.size(), 2u);
    SinkMemoriaXml ordenada, trocada;
    TNfeTxt2 nfe1, nfe2;
    ContextoImportacaoXml ctx1(ordenada, nfe1), ctx2(trocada, nfe2);
    ctx1.IniciaVarsImportacaoXml(3);
    ctx2.IniciaVarsImportacaoXml(3);
    LeNota(ctx1, notas[0], S("ordem.xml"));
    LeNota(ctx2, notas[1], S("ordem.xml"));

    EXPECT_EQ(Tabelas(ordenada), (QStringList{"X370_NAO_PREVISTOS dhCont", "X001_IDE", "X370_NAO_PREVISTOS xFant",
                                              "X010_EMIT", "X111_PROD", "X151_ICMS00", "X150_DET_ICMS", "X111_PROD",
                                              "X301_ICMSTOT"}));
    EXPECT_EQ(Tabelas(trocada), (QStringList{"X111_PROD", "X151_ICMS00", "X150_DET_ICMS", "X301_ICMSTOT",
                                             "X370_NAO_PREVISTOS xFant", "X010_EMIT", "X111_PROD",
                                             "X370_NAO_PREVISTOS dhCont", "X001_IDE"}));
    QStringList a = Blocos(ordenada), b = Blocos(trocada);
    a.sort();
    b.sort();
    EXPECT_EQ(a, b);
    for (const auto* p : trocada.DaTabela(S("X111_PROD"))) {
        EXPECT_EQ(Literal(p->Valor(S("EMIT_CNPJ_CPF"))), S("11222333000181"));
        EXPECT_EQ(Literal(p->Valor(S("EMIT_UF"))), S("'BA'"));
        EXPECT_EQ(Literal(p->Valor(S("EMIT_MUNIC"))), S("'SALVADOR'"));
        EXPECT_EQ(Literal(p->Valor(S("DATAEMI"))), S("'03/05/2011'"));
    }
}

// =================================================================== corpus

namespace {

QStringList ArquivosDoCorpus() {
    return QDir(testsupport::corpusPath(S("nfe"))).entryList({S("*.xml")}, QDir::Files, QDir::Name);
}

}  // namespace

// Every note of every real file is read into memory without a failure.
TEST(XmlReaderCorpus, EveryNoteOfTheCorpusIsReadIntoMemory) {
    BREVANTON_REQUIRE_CORPUS(S("nfe"));
    const QStringList arquivos = ArquivosDoCorpus();
    ASSERT_FALSE(arquivos.isEmpty());
    SinkMemoriaXml sink;
    TNfeTxt2 nfe;
    ContextoImportacaoXml ctx(sink, nfe);
    ctx.IniciaVarsImportacaoXml(1);
    for (const QString& arquivo : arquivos) {
        pugi::xml_document doc;
        if (!doc.load_file(QFile::encodeName(testsupport::corpusPath(S("nfe/") + arquivo)).constData())) continue;
        for (const pugi::xml_node& n : NotasDe(doc)) EXPECT_NO_THROW(LeNota(ctx, n, arquivo)) << arquivo.toStdString();
    }
}

// The same notes into a real store: no row is refused by its table. The
// file whose groups and items come in any order, with item numbers as
// elements, gets its 27 items with the emitter and date of its ide and emit
// (read from the file by hand) and no unexpected row for the item numbers;
// the monophasic ICMS of another is kept whole.
TEST(XmlReaderCorpus, EveryNoteOfTheCorpusIsStoredWithItsItemsKeys) {
    BREVANTON_REQUIRE_CORPUS(S("nfe"));
    Armazem a;
    ASSERT_TRUE(a.xml->AbreBancoDeDados()) << a.xml->MensagemFalha;
    ContextoImportacaoXml& ctx = a.xml->Importacao();
    ctx.IniciaVarsImportacaoXml(1);
    qint64 nota36 = 0, nota19 = 0;
    for (const QString& arquivo : ArquivosDoCorpus()) {
        pugi::xml_document doc;
        if (!doc.load_file(QFile::encodeName(testsupport::corpusPath(S("nfe/") + arquivo)).constData())) continue;
        for (const pugi::xml_node& n : NotasDe(doc)) {
            try {
                LeNota(ctx, n, arquivo);
            } catch (const ErroLeituraXml& e) {
                ADD_FAILURE() << arquivo.toStdString() << ": " << e.what();
            }
            if (arquivo.startsWith(S("36_"))) nota36 = ctx.CodigoNfeAtualXml;
            if (arquivo.startsWith(S("19_"))) nota19 = ctx.CodigoNfeAtualXml;
        }
    }
    ctx.ZeraImportacaoAtual();
    a.xml->ConfirmaTransacao();
    ASSERT_NE(nota36, 0);
    QStringList esperado;
    for (int i = 1; i <= 27; ++i)
        esperado << QStringLiteral("%1|%1|60409075013050|BA|VITORIA DA CONQUISTA|09/08/2025").arg(i);
    const QString n = QString::number(nota36);
    EXPECT_EQ(Linhas(a.Caminho(), S("SELECT IDDET, NITEM, EMIT_CNPJ_CPF, EMIT_UF, EMIT_MUNIC, DATAEMI FROM X111_PROD "
                                    "WHERE CODIGONFE = ") + n + S(" ORDER BY IDDET")),
              esperado);
    EXPECT_EQ(Linhas(a.Caminho(), S("SELECT COUNT(*) FROM X370_NAO_PREVISTOS WHERE CODIGONFE = ") + n +
                                      S(" AND UPPER(NODE_NAME) = 'NITEM'")),
              QStringList{"0"});
    // The monophasic ICMS of file 19 (a group none of the 17 variants
    // reads) keeps its values, as the file writes them.
    ASSERT_NE(nota19, 0);
    EXPECT_EQ(Linhas(a.Caminho(), S("SELECT ONDE, NODE_TEXT FROM X370_NAO_PREVISTOS WHERE CODIGONFE = ") +
                                      QString::number(nota19) + S(" AND NODE_NAME = 'ICMS61'")),
              QStringList{S("PegaDetImpostoNfeIcms|<ICMS61><orig>0</orig><CST>61</CST><adRemICMSRet>0.0000</adRemICMSRet>"
                            "<vICMSMonoRet>0.00</vICMSMonoRet></ICMS61>")});
    EXPECT_TRUE(a.erros.isEmpty());
}

// ================================================================= failures

namespace {

// Every node of the document below it, in document order.
std::vector<pugi::xml_node> NosDoDocumento(pugi::xml_document& doc) {
    struct Todos : pugi::xml_tree_walker {
        std::vector<pugi::xml_node> nos;
        bool for_each(pugi::xml_node& n) override {
            nos.push_back(n);
            return true;
        }
    } todos;
    doc.traverse(todos);
    return todos.nos;
}

struct CasoFalha {
    const char* nome;
    const char* xml;
    const char* recusada;
    const char* leitor;
    // Tables of the rows written before the failure.
    QStringList antes;
};

}  // namespace

// A row refused inside a group ends the note: the failure names the reader
// and the table, the groups after it are not read, and no question is
// asked.
// The readers take an element's text as the parser holds it: for every
// node of documents with every kind of content, read with and without
// comments and with processing instructions, the text they take exists
// exactly where EhElementoTexto says and is TextoDoElemento's text; for
// every child node the shorter look for children gives the same.
TEST(XmlReaderTexts, AnElementsTextIsTakenWhereverItIsATextElement) {
    const char* textos[] = {
        "<r><a>t</a><b/><c></c><d><![CDATA[x<y]]></d><e><![CDATA[]]></e><f>t<g/></f><h><g/></h>"
        "<i>t<!--c-->u</i><j><!--c--></j><k x=\"1\"/><l x=\"1\">v</l><m>a<![CDATA[b]]></m><n><?p q?></n>"
        "<o>\xc3\xa7</o><p> </p><q><![CDATA[z]]>w</q></r>",
        "<r>solto<a>t</a>mais<?pi dado?></r>",
    };
    const unsigned modos[] = {pugi::parse_default, pugi::parse_default | pugi::parse_comments | pugi::parse_pi,
                              pugi::parse_default | pugi::parse_ws_pcdata};
    int nos = 0, comTexto = 0;
    for (const char* texto : textos)
        for (const unsigned modo : modos) {
            pugi::xml_document doc;
            ASSERT_TRUE(doc.load_string(texto, modo)) << texto;
            std::vector<pugi::xml_node> todos = NosDoDocumento(doc);
            todos.push_back(doc);
            todos.push_back(pugi::xml_node());
            for (const pugi::xml_node& n : todos) {
                ++nos;
                const char* t = TextoDoElementoXml(n);
                EXPECT_EQ(t != nullptr, EhElementoTexto(n)) << n.name() << " " << n.type() << " " << modo;
                // Every node but the document and the null node is a child.
                if (n.parent()) EXPECT_EQ(TextoDoFilhoXml(n), t) << n.name() << " " << n.type() << " " << modo;
                if (t) {
                    ++comTexto;
                    EXPECT_EQ(QString::fromUtf8(t), TextoDoElemento(n)) << n.name();
                }
            }
        }
    // A document of one text (a fragment) is no element.
    pugi::xml_document fragmento;
    ASSERT_TRUE(fragmento.load_string("texto solto", pugi::parse_default | pugi::parse_fragment));
    ASSERT_EQ(fragmento.first_child().type(), pugi::node_pcdata);
    EXPECT_EQ(TextoDoElementoXml(fragmento), nullptr);
    EXPECT_FALSE(EhElementoTexto(fragmento));
    // Both answers were met, many times.
    EXPECT_GT(comTexto, 10);
    EXPECT_GT(nos - comTexto, 40);
}

// The row of an unexpected node holds its name as NomeDoNo gives it and what
// it holds as ConteudoDoNoXml gives it, in the code page (NULL for nothing
// and for blanks only), beside the label, the note's key and the file: for
// every node of documents with every kind of content, read twice, with the
// same names in another document, more names than are kept, names outside
// ASCII and outside the code page, and blank labels and texts.
TEST(XmlReaderUnexpected, EachRowHoldsWhatTheGeneralReadingsGiveForItsNode) {
    QByteArray muitos = "<r>";
    for (int k = 0; k < 40; ++k) muitos += "<n" + QByteArray::number(k % 23) + ">" + QByteArray::number(k % 3) + "</n" +
                                           QByteArray::number(k % 23) + ">";
    muitos += "</r>";
    const QByteArray textos[] = {
        "<r><a>t</a><b/><c></c><d><![CDATA[x<y]]></d><e><![CDATA[]]></e><f>t<g/></f><h><g/></h>"
        "<i>t<!--c-->u</i><j><!--c--></j><k x=\"1\"/><l x=\"1\">v</l><m>a<![CDATA[b]]></m><n><?p q?></n>"
        "<o>\xc3\xa7</o><p> </p><q><![CDATA[z]]>w</q><s>\t\x01 </s><t> x </t></r>",
        "<r>solto<a>t</a>mais<?pi dado?><a>u</a><b/></r>",
        "<r><\xc3\xa7>\xc3\xa7</\xc3\xa7><a\xe4\xb8\xad>\xe4\xb8\xad</a\xe4\xb8\xad><nfe:x xmlns:nfe=\"u\">1</nfe:x>"
        "<ab>1</ab><ba>2</ba><a>\xe2\x82\xac</a></r>",
        muitos,
    };
    const unsigned modos[] = {pugi::parse_default, pugi::parse_default | pugi::parse_comments | pugi::parse_pi,
                              pugi::parse_default | pugi::parse_ws_pcdata};
    const QString rotulos[] = {S("PegaDetImpostoNfe"), S(" \t"), S("PegaInfNfe")};
    SinkMemoriaXml sink;
    TNfeTxt2 nfe;
    ContextoImportacaoXml ctx(sink, nfe);
    ctx.AtribuiArquivoAtualXml(S("/xml"), S("nota.xml"));
    ctx.IdInfNfeAtualXml = S("NFE29110311222333000181550010000012341000012345");
    const auto cp1252 = [](const QString& t, int& trocados) {
        int n = 0;
        const QString r = text::Cp1252::decode(text::Cp1252::encode(t, &n));
        trocados += n;
        return r;
    };
    const auto textoOuNulo = [](const QString& t) {
        return Rotinasgerais::Trim(t).isEmpty() ? fb::Value() : fb::Value(t);
    };
    int linhas = 0, trocados = 0;
    for (int vez = 0; vez < 2; ++vez)
        for (const QByteArray& texto : textos)
            for (const unsigned modo : modos) {
                pugi::xml_document doc;
                ASSERT_TRUE(doc.load_string(texto.constData(), modo)) << texto.constData();
                for (const pugi::xml_node& n : NosDoDocumento(doc)) {
                    const QString& onde = rotulos[size_t(linhas) % std::size(rotulos)];
                    sink.Linhas.clear();
                    ctx.GravaNaoPrevisto(onde, n);
                    ASSERT_EQ(sink.Linhas.size(), 1u);
                    const SinkMemoriaXml::Linha& l = sink.Linhas[0];
                    const std::string no = QString::fromUtf8(n.name()).toStdString() + " " + std::to_string(n.type());
                    EXPECT_EQ(l.tabela, S("X370_NAO_PREVISTOS"));
                    const QString conteudo = ConteudoDoNoXml(n);
                    const fb::Value esperados[] = {
                        fb::Value(fb::Decimal{ctx.CodigoNfeAtualXml, 0}),
                        textoOuNulo(onde),
                        textoOuNulo(cp1252(NomeDoNo(n), trocados)),
                        conteudo.isEmpty() ? fb::Value() : textoOuNulo(cp1252(conteudo, trocados)),
                        textoOuNulo(ctx.IdInfNfeAtualXml),
                        fb::Value(S("/xml")),
                        fb::Value(S("nota.xml")),
                    };
                    const QStringList colunas{"CODIGONFE", "ONDE", "NODE_NAME", "NODE_TEXT", "CHAVENFE", "DIR_ARQUIVO",
                                              "NOME_ARQUIVO"};
                    ASSERT_EQ(l.colunas, colunas);
                    ASSERT_EQ(l.valores.size(), std::size(esperados));
                    for (size_t c = 0; c < std::size(esperados); ++c)
                        EXPECT_TRUE(l.valores[c] == esperados[c])
                            << no << " " << l.colunas[qsizetype(c)].toStdString() << ": "
                            << l.valores[c].toString().toStdString() << " / " << esperados[c].toString().toStdString();
                    ++linhas;
                }
            }
    EXPECT_EQ(ctx.CaracteresTrocadosArquivo(), trocados);
    EXPECT_GT(trocados, 0);
    EXPECT_GT(linhas, 300);
}

TEST(XmlReaderFailures, ARefusedRowEndsTheNoteNamingItsReaderAndTable) {
    const CasoFalha casos[] = {
        {"product row", "<infNFe><ide><nNF>1</nNF></ide><det><prod><cProd>A</cProd></prod></det><total/></infNFe>",
         "X111_PROD", "PegaDetNfe", {"X001_IDE"}},
        {"unexpected child of infNFe", "<infNFe><compra/><ide/></infNFe>", "X370_NAO_PREVISTOS", "PegaInfNfe", {}},
        {"observation row",
         "<infNFe><infAdic><obsCont xCampo='Placa'><xTexto>A</xTexto></obsCont><infCpl>B</infCpl></infAdic>"
         "<total/></infNFe>",
         "X332_OBSCONT", "PegaInfAdicNfe", {}},
        {"unexpected child of obsCont", "<infNFe><infAdic><obsCont><x><y/></x></obsCont></infAdic></infNFe>",
         "X370_NAO_PREVISTOS", "PegaInfAdicObsCont", {}},
        {"infAdFisco that is no text", "<infNFe><infAdic><infAdFisco><a/></infAdFisco></infAdic></infNFe>",
         "X370_NAO_PREVISTOS", "PegaInfAdFiscoNfe", {}},
        {"complementary information row", "<infNFe><infAdic><infCpl>B</infCpl></infAdic><total/></infNFe>",
         "X331_INFCPL", "PegaInfAdicNfe", {}},
    };
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    for (const CasoFalha& c : casos) {
        SCOPED_TRACE(c.nome);
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(c.xml));
        SinkQueRecusa sink(c.recusada);
        TNfeTxt2 nfe;
        ContextoImportacaoXml ctx(sink, nfe);
        ctx.IniciaVarsImportacaoXml(1);
        try {
            LeNota(ctx, doc.first_child(), S("falha.xml"));
            ADD_FAILURE() << "the note was read whole";
        } catch (const ErroLeituraXml& e) {
            EXPECT_EQ(e.Leitor, S(c.leitor));
            EXPECT_EQ(e.Tabela, S(c.recusada));
            EXPECT_TRUE(e.Mensagem.contains(S("linha recusada"))) << e.Mensagem.toStdString();
        }
        EXPECT_EQ(Tabelas(sink), c.antes);
    }
    EXPECT_TRUE(dialogos.shown().isEmpty());
}
