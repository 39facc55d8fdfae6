// The keys that tie the rows of a note together, the reader state around
// them, the unexpected-node rows and the end of a batch; through the memory
// sink and through a real store.

#include "XmlStoreFixture.h"

#include "fb/Catalog.h"
#include "fb/Query.h"
#include "imports/nfe/ContextoImportacaoXml.h"
#include "imports/nfe/SinkLinhasXml.h"
#include "imports/nfe/TNfeTxt2.h"
#include "imports/nfe/Tdmxmlfb2.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <QDir>

using namespace xmlteste;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// A batch of two files as the readers would write it. File 1 (three det):
// the first with a DI of two adi, its product and ICMS00; the second without
// prod, with ICMS40 only; the third with nItem 7. File 2: one det.
void LeLote(ContextoImportacaoXml& ctx) {
    TNfeTxt2& nfe = ctx.Nfe();
    ctx.IniciaVarsImportacaoXml(5);
    for (int arquivo = 1; arquivo <= 2; ++arquivo) {
        ctx.AtribuiArquivoAtualXml(S("/xml"), arquivo == 1 ? S("a.xml") : S("b.xml"));
        nfe.Limpa();
        ctx.IdInfNfeAtualXml = arquivo == 1 ? S("NFE1") : S("NFE2");
        nfe.Ide.AdicionaDado(S("CODIGONFE"), QString::number(ctx.CodigoNfeAtualXml));
        nfe.Ide.AdicionaDado(S("CodImportacao"), QString::number(ctx.CodigoImportacaoXml));
        nfe.Ide.AdicionaDado(S("dEmi"), S("2011-03-05"));
        ctx.GravaIdeNfe();
        ctx.DataEmissaoAtualXml = nfe.Ide.PegaValor(S("dEmi"));
        nfe.Emit.AdicionaDado(S("CODIGONFE"), QString::number(ctx.CodigoNfeAtualXml));
        nfe.Emit.AdicionaDado(S("CNPJ"), S("11222333000181"));
        ctx.GravaEmitNfe();
        ctx.CnpjCpfEmitenteAtualXml = S("11222333000181");
        ctx.UfEmitenteAtualXml = S("BA");
        ctx.MunicipioEmitenteAtualXml = S("SALVADOR");
        const int itens = arquivo == 1 ? 3 : 1;
        for (int det = 1; det <= itens; ++det) {
            ctx.ProximoItemXml();
            nfe.LimpaItem();
            const bool semProd = arquivo == 1 && det == 2;
            if (arquivo == 1 && det == 1) {
                ctx.ProximoDiXml();
                nfe.DetDi.AdicionaDado(S("nDI"), S("0912345678"));
                for (const char* adi : {"1", "2"}) {
                    nfe.DetDiAdi.AdicionaDado(S("nAdicao"), S(adi));
                    ctx.GravaDetProdNfeDIAdi();
                }
                ctx.GravaDetProdNfeDI();
            }
            if (!semProd) {
                nfe.Prod.AdicionaDado(S("cProd"), QStringLiteral("P%1").arg(det));
                nfe.Prod.AdicionaDado(S("nItem"), arquivo == 1 && det == 3 ? S("7") : QString::number(det));
                nfe.Prod.AdicionaDado(S("CFOP"), S("5102"));
                ctx.GravaDetProdNfe();
                nfe.ICMS00.AdicionaDado(S("CST"), S("00"));
                ctx.GravaDetImpostoICMS00();
            } else {
                nfe.ICMS40.AdicionaDado(S("CST"), S("40"));
                ctx.GravaDetImpostoICMS40();
                nfe.IPI.AdicionaDado(S("IPINT_CST"), S("53"));
                ctx.GravaDetImpostoIpiNtNfe();
            }
            ctx.GravaDetImpostoNfeIcms();
        }
    }
}

QString Texto(const fb::Value& v) { return v.isNull() ? QStringLiteral("<null>") : v.toString(); }

TEST(XmlRowKeys, RowsOfABatchCarryTheirNoteItemProductAndDiKeysInOrder) {
    SinkMemoriaXml sink;
    sink.CodigoNota = 41;  // the store's codes stood at 41
    TNfeTxt2 nfe;
    ContextoImportacaoXml ctx(sink, nfe);
    LeLote(ctx);

    QStringList ordem;
    for (const auto& l : sink.Linhas) {
        QString chaves = l.tabela + QLatin1Char(':') + Texto(l.Valor(S("CODIGONFE")));
        for (const char* c : {"IDDET", "CODIGO", "CODIGOITEM", "CODIGOPROD", "CODIGODI", "nItem"})
            if (l.colunas.contains(QLatin1String(c), Qt::CaseInsensitive))
                chaves += QLatin1Char(' ') + QLatin1String(c) + QLatin1Char('=') + Texto(l.Valor(QLatin1String(c)));
        ordem << chaves;
    }
    // Worked out by hand: note 42 then 43; the adi rows (DI code 1) before
    // their DI row, the DI row before its product row; the second det has no
    // product, so its tax rows carry product code 0; the third det (nItem 7)
    // is item 3; the second file numbers its items from 1 again.
    EXPECT_EQ(ordem, (QStringList{
                         "X001_IDE:42",
                         "X010_EMIT:42",
                         "X113_PROD_DI_ADI:42 CODIGODI=1",
                         "X113_PROD_DI_ADI:42 CODIGODI=1",
                         "X112_PROD_DI:42 CODIGO=1 CODIGOPROD=1",
                         "X111_PROD:42 IDDET=1 CODIGO=1 nItem=1",
                         "X151_ICMS00:42 IDDET=1",
                         "X150_DET_ICMS:42 IDDET=1 CODIGOITEM=1",
                         "X155_ICMS40:42 IDDET=2",
                         "X180_IPI:42 IDDET=2 CODIGOITEM=0",
                         "X150_DET_ICMS:42 IDDET=2 CODIGOITEM=0",
                         "X111_PROD:42 IDDET=3 CODIGO=2 nItem=7",
                         "X151_ICMS00:42 IDDET=3",
                         "X150_DET_ICMS:42 IDDET=3 CODIGOITEM=2",
                         "X001_IDE:43",
                         "X010_EMIT:43",
                         "X111_PROD:43 IDDET=1 CODIGO=3 nItem=1",
                         "X151_ICMS00:43 IDDET=1",
                         "X150_DET_ICMS:43 IDDET=1 CODIGOITEM=3",
                     }));
    // The item rows copy the note's emitter and date; the note's Id reaches
    // the identification row.
    const auto prods = sink.DaTabela(S("X111_PROD"));
    ASSERT_EQ(prods.size(), 3u);
    EXPECT_EQ(Texto(prods[0]->Valor(S("EMIT_CNPJ_CPF"))), S("11222333000181"));
    EXPECT_EQ(Texto(prods[0]->Valor(S("EMIT_UF"))), S("BA"));
    EXPECT_EQ(Texto(prods[0]->Valor(S("DATAEMI"))), S("03/05/2011"));
    EXPECT_EQ(Texto(sink.DaTabela(S("X001_IDE"))[1]->Valor(S("ID"))), S("NFE2"));
    // The file's log names the tax rows without a product; the first file's
    // log was left behind with it.
    EXPECT_TRUE(ctx.Avisos.isEmpty()) << ctx.Avisos;
}

TEST(XmlRowKeys, TaxRowsWithoutProductAreLogged) {
    SinkMemoriaXml sink;
    TNfeTxt2 nfe;
    ContextoImportacaoXml ctx(sink, nfe);
    ctx.IniciaVarsImportacaoXml(1);
    ctx.AtribuiArquivoAtualXml(S("/xml"), S("a.xml"));
    ctx.ProximoItemXml();
    ctx.GravaDetProdNfe();  // item 1 has its product
    ctx.ProximoItemXml();   // item 2 has none
    ctx.GravaDetImpostoNfeIcms();
    ctx.GravaDetImpostoIpiTribNfe();
    EXPECT_EQ(ctx.Avisos, (QStringList{"X150_DET_ICMS: o item 2 não tem produto gravado; CODIGOITEM 0",
                                       "X180_IPI: o item 2 não tem produto gravado; CODIGOITEM 0"}));
}

TEST(XmlRowKeys, StoreKeysTextsCutAndGeneratorsAfterTheBatch) {
    Armazem a;
    // A store whose note codes stood at 41.
    ConstroiTabelas(a.Caminho());
    ExecutaScript(a.Caminho(), S("INSERT INTO X001_IDE (CODIGONFE, CODIMPORTACAO) VALUES (41, 1);"));
    ASSERT_TRUE(a.xml->AbreBancoDeDados()) << a.xml->MensagemFalha;
    ContextoImportacaoXml& ctx = a.xml->Importacao();
    LeLote(ctx);
    EXPECT_EQ(Linhas(a.Caminho(), S("SELECT COUNT(*) FROM X001_IDE")), QStringList{"1"});  // nothing committed yet
    a.xml->ConfirmaTransacao();
    EXPECT_EQ(Linhas(a.Caminho(), S("SELECT CODIGONFE, ID FROM X001_IDE ORDER BY 1")),
              (QStringList{"41|", "42|NFE1", "43|NFE2"}));
    EXPECT_EQ(Linhas(a.Caminho(), S("SELECT CODIGONFE, IDDET, NITEM, CODIGO, EMIT_CNPJ_CPF, DATAEMI FROM X111_PROD ORDER BY CODIGO")),
              (QStringList{"42|1|1|1|11222333000181|05/03/2011", "42|3|7|2|11222333000181|05/03/2011",
                           "43|1|1|3|11222333000181|05/03/2011"}));
    EXPECT_EQ(Linhas(a.Caminho(), S("SELECT CODIGONFE, CODIGODI, NADICAO FROM X113_PROD_DI_ADI ORDER BY NADICAO")),
              (QStringList{"42|1|1", "42|1|2"}));
    EXPECT_EQ(Linhas(a.Caminho(), S("SELECT CODIGOITEM, IDDET FROM X150_DET_ICMS ORDER BY CODIGONFE, IDDET")),
              (QStringList{"1|1", "0|2", "2|3", "3|1"}));

    // A text longer than its column is cut to it and named in the log.
    ctx.AtribuiArquivoAtualXml(S("/xml"), S("c.xml"));
    EXPECT_EQ(ctx.CodigoNfeAtualXml, 44);
    ctx.ProximoItemXml();
    ctx.CnpjCpfEmitenteAtualXml = S("1");
    ctx.Nfe().Prod.AdicionaDado(S("xPed"), QString(60, QLatin1Char('9')));
    ctx.GravaDetProdNfe();
    EXPECT_EQ(ctx.Avisos, QStringList{"X111_PROD.xPed: texto de 60 caracteres cortado em 15"});
    ctx.ZeraImportacaoAtual();
    a.xml->ConfirmaTransacao();
    EXPECT_EQ(Linhas(a.Caminho(), S("SELECT XPED FROM X111_PROD WHERE CODIGONFE = 44")), QStringList{QString(15, QLatin1Char('9'))});
}

// The store's row takes each column by the table's own type: a text going
// into CHAR or VARCHAR is cut to the column's characters (and named), one
// going into a number or a date is converted by the engine; column names
// in any letter case.
TEST(XmlRowKeys, EachColumnTakesItsTextAsTheTablesTypeWantsIt) {
    Armazem a;
    ConstroiTabelas(a.Caminho());
    ExecutaScript(a.Caminho(), S("CREATE TABLE T_LARGURAS (CODIGO INTEGER, FIXO CHAR(5), VARIAVEL VARCHAR(5), "
                                 "NUMERO INTEGER, DIA DATE, CURTO VARCHAR(9));"));
    ASSERT_TRUE(a.xml->AbreBancoDeDados()) << a.xml->MensagemFalha;
    SinkLinhasXml& sink = a.xml->Importacao().Sink();
    QStringList avisos;
    sink.GravaLinha(S("t_larguras"), {S("codigo"), S("Fixo"), S("VARIAVEL"), S("numero"), S("Dia"), S("curto")},
                    {TipoInteiroXml, TipoTextoXml, TipoTextoXml, TipoTextoXml, TipoDataXml, TipoTextoXml},
                    {fb::Value(fb::Decimal{1, 0}), fb::Value(S("ABCDEFG")), fb::Value(S("abcdefgh")), fb::Value(S("0042")),
                     fb::Value(S("03/05/2011")), fb::Value(S("123456789"))},
                    avisos);
    EXPECT_EQ(avisos, (QStringList{S("t_larguras.Fixo: texto de 7 caracteres cortado em 5"),
                                   S("t_larguras.VARIAVEL: texto de 8 caracteres cortado em 5")}));
    a.xml->ConfirmaTransacao();
    EXPECT_EQ(Linhas(a.Caminho(), S("SELECT CODIGO, FIXO, VARIAVEL, NUMERO, DIA, CURTO FROM T_LARGURAS")),
              QStringList{S("1|ABCDE|abcde|42|05/03/2011|123456789")});
}

// A store sink that serves no reader names no place of a file: a text the
// store cannot hold is stored with "?" and named by its row's table and
// column alone.
TEST(XmlRowKeys, ASinkWithoutReaderNamesTheColumnOfATextStoredWithAQuestionMark) {
    Armazem a;
    ConstroiTabelas(a.Caminho());
    ExecutaScript(a.Caminho(), S("CREATE TABLE T_TROCAS (CODIGO INTEGER, TEXTO VARCHAR(20));"));
    ASSERT_TRUE(a.xml->AbreBancoDeDados()) << a.xml->MensagemFalha;
    SinkArmazemXml sink(*a.xml);
    QStringList avisos;
    sink.GravaLinha(S("T_TROCAS"), {S("CODIGO"), S("TEXTO")}, {TipoInteiroXml, TipoTextoXml},
                    {fb::Value(fb::Decimal{1, 0}), fb::Value(S("a Ω b 😀"))}, avisos);
    EXPECT_EQ(avisos, QStringList{S("linha, campo T_TROCAS.TEXTO: \"Ω\", \"😀\" gravados como \"?\"")});
    a.xml->ConfirmaTransacao();
    EXPECT_EQ(Linhas(a.Caminho(), S("SELECT TEXTO FROM T_TROCAS")), QStringList{S("a ? b ?")});
}

TEST(XmlRowKeys, FailedProductsSpendTheirCodesAndGeneratorsNeverGoDown) {
    Armazem a;
    ASSERT_TRUE(a.xml->AbreBancoDeDados()) << a.xml->MensagemFalha;
    ContextoImportacaoXml& ctx = a.xml->Importacao();
    ctx.IniciaVarsImportacaoXml(1);
    ctx.AtribuiArquivoAtualXml(S("/xml"), S("a.xml"));
    // No emitter: every product row is refused by the table (EMIT_CNPJ_CPF
    // NOT NULL); the failure reaches the caller with the table and lines.
    for (int i = 0; i < 2; ++i) {
        ctx.ProximoItemXml();
        try {
            ctx.GravaDetProdNfe();
            ADD_FAILURE() << "a product without emitter was stored";
        } catch (const ErroGravacaoXml& e) {
            EXPECT_EQ(e.Tabela, S("X111_PROD"));
            EXPECT_EQ(e.Linhas, ctx.Nfe().Prod.LinhasSql);
            EXPECT_TRUE(e.Mensagem.contains(S("EMIT_CNPJ_CPF"))) << e.Mensagem;
        }
    }
    ctx.ZeraImportacaoAtual();
    // The two spent codes stay spent: the generator is not set back.
    EXPECT_EQ(fb::catalog::GeneratorValue(a.xml->db, S("GEN_X111_PROD")), 2);
    // A generator below the stored codes is raised to them.
    a.xml->EnviaComandoTexto(S("INSERT INTO X112_PROD_DI (CODIGO, CODIGONFE, CODIGOPROD) VALUES (50, 1, 1)"));
    ctx.IniciaVarsImportacaoXml(2);
    EXPECT_EQ(ctx.CodigoImportacaoXml, 2);
    ctx.ZeraImportacaoAtual();
    EXPECT_EQ(fb::catalog::GeneratorValue(a.xml->db, S("GEN_X112_PROD_DI")), 50);
    EXPECT_EQ(ctx.CodigoImportacaoXml, 0);
    EXPECT_EQ(ctx.CodigoNfeAtualXml, 0);
}

TEST(XmlRowKeys, ASecondBatchOnTheSameStoreIsRefusedWhileOneRuns) {
    Armazem a;
    ASSERT_TRUE(a.xml->AbreBancoDeDados()) << a.xml->MensagemFalha;
    SinkArmazemXml outro(*a.xml);
    TNfeTxt2 nfe;
    ContextoImportacaoXml segundo(outro, nfe);
    a.xml->Importacao().IniciaVarsImportacaoXml(1);
    EXPECT_THROW(segundo.IniciaVarsImportacaoXml(2), ErroImportacaoXml);
    a.xml->Importacao().ZeraImportacaoAtual();
    EXPECT_NO_THROW(segundo.IniciaVarsImportacaoXml(2));
    // In memory nothing is shared.
    SinkMemoriaXml m1, m2;
    ContextoImportacaoXml c1(m1, nfe), c2(m2, nfe);
    c1.IniciaVarsImportacaoXml(1);
    EXPECT_NO_THROW(c2.IniciaVarsImportacaoXml(1));
}

// A batch held by another connection refuses the next, which names it, on
// a store in a folder of any depth; a batch a dead run left without its end
// is never named.
TEST(XmlRowKeys, TheBatchRefusedNamesTheOneRunningInAnotherConnection) {
    const QString fundo = QString(100, QLatin1Char('p')) + QLatin1Char('/') + QString(100, QLatin1Char('q')) +
                          QLatin1Char('/') + QString(100, QLatin1Char('r')) + S("/AUD.GDB");
    for (const QString& arquivo : {S("AUD.GDB"), fundo}) {
        SCOPED_TRACE(arquivo.toStdString());
        Armazem a(arquivo);
        ASSERT_GT(a.Caminho().size(), arquivo.size());
        ASSERT_TRUE(a.xml->AbreBancoDeDados()) << a.xml->MensagemFalha;
        a.xml->EnviaComandoTexto(S("INSERT INTO X000_0_IMPXML (CODIGO, DESCRICAO, DATA, HORA, CONEXAO) VALUES "
                                   "(1, 'PRIMEIRO', '2024-05-06', '10:11:12', CURRENT_CONNECTION)"));
        a.xml->EnviaComandoTexto(S("INSERT INTO X000_0_IMPXML (CODIGO, DESCRICAO, DATA, HORA, CONEXAO) VALUES "
                                   "(9, 'MORTO', '2024-05-06', '09:00:00', 999999)"));
        a.xml->ConfirmaTransacao();
        SinkArmazemXml primeiro(*a.xml);
        ASSERT_NO_THROW(primeiro.ReservaLote(1));

        fb::ConnectParams p;
        p.databaseName = a.Caminho();
        p.password = S("masterkey");
        fb::Database db(p);
        db.Open();
        db.ExecuteImmediate(S("INSERT INTO X000_0_IMPXML (CODIGO, DESCRICAO, DATA, HORA, CONEXAO) VALUES "
                              "(10, 'SEGUNDO', CURRENT_DATE, CURRENT_TIME, CURRENT_CONNECTION)"));
        db.DefaultTransaction().Commit();
        SinkArmazemXml segundo(db, db.DefaultTransaction());
        segundo.SegundosEsperaLote = 1;
        try {
            segundo.ReservaLote(10);
            ADD_FAILURE() << "a second batch ran beside the first";
        } catch (const ErroImportacaoXml& e) {
            EXPECT_EQ(e.Mensagem, S("outra importação está em andamento neste banco de dados (lote 1 - PRIMEIRO, "
                                    "iniciado em 06/05/2024 às 10:11:12); tente de novo quando ela terminar"));
        }
        primeiro.Descarta();
        EXPECT_NO_THROW(segundo.ReservaLote(9));
        segundo.Descarta();
        db.Close();
    }
}

// ============================================================ reader state

TEST(XmlReaderState, FileDatesAndMarks) {
    SinkMemoriaXml sink;
    TNfeTxt2 nfe;
    ContextoImportacaoXml ctx(sink, nfe);
    ctx.IniciaVarsImportacaoXml(7);
    EXPECT_EQ(ctx.CodigoImportacaoXml, 7);
    EXPECT_EQ(ctx.CodigoNfeAtualXml, 0);
    EXPECT_FALSE(ctx.DataImportacaoXml.isEmpty());
    ctx.AtribuiArquivoAtualXml(S("/dados/XML"), S("a.xml"));
    EXPECT_EQ(QDir::fromNativeSeparators(ctx.PathCompletoAtualXml), S("/dados/XML/a.xml"));
    ctx.AtribuiArquivoAtualXml(S("/dados/XML/"), S("a.xml"));
    EXPECT_EQ(QDir::fromNativeSeparators(ctx.PathArquivoAtualXml()), S("/dados/XML/a.xml"));
    EXPECT_EQ(ctx.CodigoNfeAtualXml, 2);
    EXPECT_EQ(ctx.IdInfProtAtualXml, S("0"));
    EXPECT_EQ(ctx.ItemAtualXml, 0);

    // Characters that cp1252 cannot hold become '?' and are counted for the
    // file, in the records and in the unexpected-node rows alike.
    nfe.Emit.AdicionaDado(S("XNOME"), S("ALFA \xe4\xb8\xad"));
    EXPECT_EQ(nfe.Emit.PegaValor(S("XNOME")), S("ALFA ?"));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<t>\xe4\xb8\xad\xe4\xb8\xad</t>"));
    ctx.GravaNaoPrevisto(S("PegaEmitNfe"), doc.child("t"));
    EXPECT_EQ(Texto(sink.Linhas.back().Valor(S("NODE_TEXT"))), S("??"));
    EXPECT_EQ(ctx.CaracteresTrocadosArquivo(), 3);
    ctx.AtribuiArquivoAtualXml(S("/dados/XML"), S("b.xml"));
    EXPECT_EQ(ctx.CaracteresTrocadosArquivo(), 0);

    const struct {
        const char* texto;
        const char* data;
    } datas[] = {{"2013-06-01", "01/06/2013"}, {"", "//"}, {"2013-06-01T10:00:00", "01/06/2013"}, {"2013-06", "/06/2013"}};
    for (const auto& d : datas) EXPECT_EQ(ConverteDataXml(S(d.texto)), S(d.data)) << d.texto;
    EXPECT_TRUE(ContemMarcaXml(S("a > b")));
    EXPECT_FALSE(ContemMarcaXml(QString()));
    EXPECT_FALSE(ContemMarcaXml(S("a < b")));
}

TEST(XmlReaderState, UnexpectedNodesAreStoredOneRowEach) {
    Armazem a;
    ASSERT_TRUE(a.xml->AbreBancoDeDados()) << a.xml->MensagemFalha;
    ContextoImportacaoXml& ctx = a.xml->Importacao();
    ctx.IniciaVarsImportacaoXml(1);
    ctx.AtribuiArquivoAtualXml(S("/xml"), S("a.xml"));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<r><xFant/><grupo><a>1</a></grupo><nfe:obs xmlns:nfe=\"u\">D'AVILA &amp; cia</nfe:obs>"
                                "<c><![CDATA[x<y]]></c></r>"));
    const pugi::xml_node r = doc.child("r");
    // The note has no Id yet: CHAVENFE is NULL.
    ctx.GravaNaoPrevisto(S("PegaEmitNfe"), r.child("xFant"));
    ctx.IdInfNfeAtualXml = S("NFE123");
    ctx.GravaNaoPrevisto(S("PegaEmitNfe"), r.child("grupo"));
    ctx.GravaNaoPrevisto(S("PegaInfAdicNfe"), r.child("nfe:obs"));
    ctx.GravaNaoPrevisto(S("PegaInfAdicNfe"), r.child("c"));
    a.xml->ConfirmaTransacao();
    EXPECT_EQ(Linhas(a.Caminho(), S("SELECT CODIGONFE, ONDE, NODE_NAME, NODE_TEXT, CHAVENFE, DIR_ARQUIVO, NOME_ARQUIVO "
                                    "FROM X370_NAO_PREVISTOS")),
              (QStringList{"1|PegaEmitNfe|xFant|||/xml|a.xml", "1|PegaEmitNfe|grupo|<grupo><a>1</a></grupo>|NFE123|/xml|a.xml",
                           "1|PegaInfAdicNfe|nfe:obs|D'AVILA & cia|NFE123|/xml|a.xml",
                           "1|PegaInfAdicNfe|c|x<y|NFE123|/xml|a.xml"}));
    EXPECT_EQ(Linhas(a.Caminho(), S("SELECT COUNT(*) FROM X370_NAO_PREVISTOS WHERE NODE_TEXT IS NULL")), QStringList{"1"});
    EXPECT_EQ(Linhas(a.Caminho(), S("SELECT COUNT(*) FROM X370_NAO_PREVISTOS WHERE CHAVENFE IS NULL")), QStringList{"1"});

    // A row the store refuses (its connection closed) reports the
    // statement's text, the apostrophe doubled in its literal.
    a.xml->FechaBancoDeDados();
    try {
        ctx.GravaNaoPrevisto(S("PegaInfAdicNfe"), r.child("nfe:obs"));
        ADD_FAILURE() << "a row was written on a closed store";
    } catch (const ErroGravacaoXml& e) {
        EXPECT_EQ(e.Tabela, S("X370_NAO_PREVISTOS"));
        EXPECT_TRUE(e.Linhas.contains(S("'D''AVILA & cia',"))) << e.Linhas.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(e.Mensagem.startsWith(S("ERRO ROTINA Tdmxmlfb2::GravaNaoPrevisto"))) << e.Mensagem.toStdString();
    }
    ASSERT_TRUE(a.xml->AbreBancoDeDados()) << a.xml->MensagemFalha;
    ctx.ZeraImportacaoAtual();
}

// What an unexpected node holds is kept: a group (one of a later layout, a
// tax of its own, a payment) with all its values as the file writes them,
// so that nothing of the file is lost.
TEST(XmlReaderState, UnexpectedGroupsKeepTheirElementText) {
    const struct {
        const char* xml;
        const char* guardado;  // nullptr: NULL
        const char* porque;
    } casos[] = {
        {"<ICMS02><orig>0</orig><CST>02</CST><qBCMono>100.0000</qBCMono><adRemICMS>1.2000</adRemICMS>"
         "<vICMSMono>120.00</vICMSMono></ICMS02>",
         "<ICMS02><orig>0</orig><CST>02</CST><qBCMono>100.0000</qBCMono><adRemICMS>1.2000</adRemICMS>"
         "<vICMSMono>120.00</vICMSMono></ICMS02>",
         "a monophasic ICMS group keeps every value"},
        {"<pag>\n  <detPag>\n    <tPag>01</tPag>\n    <vPag>10.50</vPag>\n  </detPag>\n</pag>",
         "<pag><detPag><tPag>01</tPag><vPag>10.50</vPag></detPag></pag>",
         "a nested group without the indentation between its elements"},
        {"<infCpl>A &amp; B</infCpl>", "A & B", "a text element keeps its text"},
        {"<obs><x>A &lt; B &amp; C</x></obs>", "<obs><x>A &lt; B &amp; C</x></obs>",
         "markup characters inside a group stay escaped"},
        {"<autXML CNPJ=\"11222333000181\"/>", "<autXML CNPJ=\"11222333000181\"/>",
         "an empty element keeps its attributes"},
        {"<xFant/>", nullptr, "an empty element without attributes holds nothing"},
    };
    SinkMemoriaXml sink;
    TNfeTxt2 nfe;
    ContextoImportacaoXml ctx(sink, nfe);
    ctx.IniciaVarsImportacaoXml(1);
    ctx.AtribuiArquivoAtualXml(S("/xml"), S("a.xml"));
    for (const auto& c : casos) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(c.xml)) << c.porque;
        ctx.GravaNaoPrevisto(S("PegaDetImpostoNfeIcms"), doc.first_child());
        const fb::Value v = sink.Linhas.back().Valor(S("NODE_TEXT"));
        if (c.guardado) EXPECT_EQ(Texto(v), S(c.guardado)) << c.porque;
        else EXPECT_TRUE(v.isNull()) << c.porque;
    }
}

}  // namespace
