// The file imports of the audit register window beside another connection's
// write left open on the table they fill: each waits under the waiting
// window, whose "Cancela" ends it at the end of its try naming the holder, and
// nothing of the file is stored.

#include "CadastrosAuditoriaTeste.h"
#include "CancelaAoLadoDeGravacao.h"
#include "CancelaNaJanelaAguarde.h"
#include "GravacaoAberta.h"

#include "records/Geralbrevanton.h"
#include "records/TInfServico.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

// A global that outlives each test, hence the saving and restoring in the fixture below.
extern TInfServico servico;

namespace {

// Runs the imports with a known state registration in the global establishment data and puts the
// earlier one back afterwards.
class ImportacaoAoLadoDeGravacao : public CadastrosAuditoria {
protected:
    void SetUp() override {
        CadastrosAuditoria::SetUp();
        inscricaoAntes = servico.Estab.INSCRICAOESTADUAL;
        // The same number stands on the first line of the monthly sales file below; change both
        // together.
        servico.Estab.INSCRICAOESTADUAL = QStringLiteral("123456789");
    }
    void TearDown() override {
        // Restored even when a test fails, since TearDown still runs, so later tests of the same
        // process do not inherit the number.
        servico.Estab.INSCRICAOESTADUAL = inscricaoAntes;
        CadastrosAuditoria::TearDown();
    }
    // Writes the bytes as given, "\r\n" included, and returns the path. The QFile closes when the
    // function returns, so the content is complete on disk before an import opens it.
    QString Arquivo(const QString& nome, const QByteArray& conteudo) {
        const QString caminho = pasta.file(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(conteudo);
        return caminho;
    }
    QString inscricaoAntes;
};

// Validity 3 with group 7 and item 12 of subgroup 9, the MVA lists' parents.
const QStringList kArvoreMva = {
    "DELETE FROM AUD_106MVA_CONJUNTO",
    "DELETE FROM AUD_1032MVA_IT_CEST",
    "DELETE FROM AUD_1031MVA_IT_NCM",
    "DELETE FROM AUD_103MVA_SUBITENS",
    "DELETE FROM AUD_103MVA_ITENS",
    "DELETE FROM AUD_102MVA_SUBGR",
    "DELETE FROM AUD_101MVA_GR",
    "DELETE FROM AUD_100MVA_VIGENCIA",
    "INSERT INTO AUD_100MVA_VIGENCIA (CODIGO, DATA_INICIO, DATA_FIM, DESCRICAO) VALUES (3, '2015-01-01', NULL, '2015')",
    "INSERT INTO AUD_101MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO, ITEM_ANEXO1) VALUES (7, 3, 'BEBIDAS', '1')",
    "INSERT INTO AUD_102MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO, ITEM_ANEXO1) VALUES (9, 7, 'AGUAS', '1.1')",
    "INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO, ITEM_ANEXO1) VALUES (12, 9, 'AGUA MINERAL', '1.1.1')",
    "INSERT INTO AUD_106MVA_CONJUNTO (CODIGO, COD_ITEM, COM_4_PERC, COM_7_PERC, COM_12_PERC) VALUES (5, 12, 40, 30, 20)",
    "SET GENERATOR GEN_AUD_101MVA_GR TO 100",
    "SET GENERATOR GEN_AUD_106MVA_CONJUNTO TO 100",
};

// Runs each import through the same steps: prepare the table, note its rows, open the other
// connection's write, import until cancelled, then compare the error and the rows.
TEST_F(ImportacaoAoLadoDeGravacao, EachImportStopsAtTheCancelNamingTheHolderAndStoresNothingOfTheFile) {
    struct Caso {
        const char* nome;
        const char* onde;  // where the wait says the other program wrote
        QStringList prepara;  // the table as the import finds it
        const char* aberta;   // the other connection's write, left open
        const char* arquivo;
        QByteArray conteudo;
        std::function<void(const QString&)> importa;
        const char* consulta;  // the table afterwards: as it was
    };
    // The open write has to touch what the import needs, or nothing would wait. For an insert that
    // is the same key: with the generator of the MVA groups at 100, the first imported row draws
    // 101, the code of the open insert. For the CFOP conversions it is a row the import has to
    // delete.
    const Caso casos[] = {
        {"municípios",
         "em AA_010CAD_MUNIC",
         {"DELETE FROM AA_010CAD_MUNIC", "SET GENERATOR GEN_AA_010CAD_MUNIC TO 0"},
         // The code the file's first line brings.
         "INSERT INTO AA_010CAD_MUNIC (CODIGO, NOME, COD_IBGE, COD_SEFAZ, UF) VALUES (1, 'DE OUTRO', 1, 1, 'BA')",
         "ExportaMunicApl.txt",
         "1;ABAIRA;2900108;101;BA;\r\n2;ANDARAI;2901205;102;BA;\r\n",
         [this](const QString& a) {
             // This import is called directly and not by a button. It runs inside ExecutaTratando,
             // and its failure is expected in Erros like that of the others.
             dialogos.answerOpenFile(a);
             registros::ExecutaTratando([&] { janela->ImportaMunicipiosTxt(a, Geralbrevanton::AA_010CAD_MUNIC, 2); });
         },
         "SELECT CODIGO, NOME FROM AA_010CAD_MUNIC ORDER BY CODIGO"},
        {"conversões de CFOP",
         // An update conflict names no table.
         "no banco de dados",
         {"DELETE FROM AUD_15_CONVERTE_CFOP", "INSERT INTO AUD_15_CONVERTE_CFOP (CFOP_ORIGEM, CFOP_DESTINO) VALUES (5102, 1102)",
          "INSERT INTO AUD_15_CONVERTE_CFOP (CFOP_ORIGEM, CFOP_DESTINO) VALUES (5405, 1403)"},
         // A row the import empties the table of.
         "UPDATE AUD_15_CONVERTE_CFOP SET CFOP_DESTINO = 2102 WHERE CFOP_ORIGEM = 5102",
         "ExportaTxtConverteCFOP.txt",
         "7101;1101\r\n7102;1102\r\n",
         [this](const QString& a) {
             // The conversions are reached through the CFOP page, so that page is opened before
             // the buttons are used.
             janela->AbreCadCfop(QString());
             janela->Button117Click();
             dialogos.answerOpenFile(a).answerYes();
             Clica("Button121");
         },
         "SELECT CFOP_ORIGEM, CFOP_DESTINO FROM AUD_15_CONVERTE_CFOP ORDER BY CFOP_ORIGEM"},
        {"vendas mensais",
         "em AUD015_VENDASMENSAIS",
         {"DELETE FROM AUD015_VENDASMENSAIS", "ALTER SEQUENCE GEN_AUD015_VENDASMENSAIS RESTART WITH 1"},
         // The key the import takes next.
         "INSERT INTO AUD015_VENDASMENSAIS (CODIGO, DATA, VALOR, CAIXA) VALUES (2, '2020-01-05', 9, 'S')",
         "vendas.txt",
         "123456789\r\n15/03/2020;1.234,56;N\r\n18/03/2020;10,5;S\r\n",
         [this](const QString& a) {
             janela->AbreVendasMensais(QString());
             // All the answers are queued before the click, which runs the import through to its
             // end and leaves no moment to give one later.
             dialogos.answerYes().answerYes().answerOpenFile(a).answerYes();
             Clica("Button203");
         },
         "SELECT CODIGO, VALOR FROM AUD015_VENDASMENSAIS ORDER BY CODIGO"},
        {"CFOPs",
         "em AUD_14_CAD_CFOP",
         {"DELETE FROM AUD_14_CAD_CFOP WHERE CODIGO IN (9001, 9002)"},
         // The code the file's first line brings.
         "INSERT INTO AUD_14_CAD_CFOP (CODIGO, TIPO, DESCRICAO) VALUES (9001, 'SN', 'DE OUTRO')",
         "ExportaCFOPs.txt",
         "9001;SN;NOVO UM\r\n9002;SN;NOVO DOIS\r\n",
         [this](const QString& a) {
             dialogos.answerOpenFile(a);
             Clica("Button191");
         },
         "SELECT CODIGO, TIPO, DESCRICAO FROM AUD_14_CAD_CFOP ORDER BY CODIGO"},
        {"grupos de MVA",
         "em AUD_101MVA_GR",
         kArvoreMva,
         // The key the import draws for its first row.
         "INSERT INTO AUD_101MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO, ITEM_ANEXO1) VALUES (101, 3, 'DE OUTRO', '9')",
         "EXPORTA_GRUPOS_MVA.CSV",
         "CODIGO;CODVIGENCIA;DESCRICAO;ITEM_ANEXO1\r\n1;3;SUCOS;2\r\n2;3;CERVEJAS;3\r\n",
         [this](const QString& a) {
             // The groups belong to a validity: validity 3 is selected and entered by the double
             // click, and the file's rows name the same 3.
             janela->AbreVigenciasMva(QString());
             Linha(janela->DBGrid44, 3);
             DuploClique(janela->DBGrid44);
             dialogos.answerOpenFile(a).answerYes();
             Clica("Button214");
         },
         "SELECT CODIGO, CODVIGENCIA, DESCRICAO, ITEM_ANEXO1 FROM AUD_101MVA_GR ORDER BY CODIGO"},
        {"conjuntos de reuso de MVA",
         "em AUD_106MVA_CONJUNTO",
         kArvoreMva,
         "INSERT INTO AUD_106MVA_CONJUNTO (CODIGO, COD_ITEM, COM_4_PERC, COM_7_PERC, COM_12_PERC) "
         "VALUES (101, 12, 1, 1, 1)",
         "EXPORTA_CONJUNTO_MVA.CSV",
         "1|12|40|30|20\r\n2|12|40,5|35|\r\n",
         [this](const QString& a) {
             // The file's codes 1 and 2 are not what collides: the generator stands at 100, so the
             // first row draws 101, which the open insert already holds.
             janela->AbreConjuntosMva(3, QString());
             dialogos.answerOpenFile(a).answerYes();
             Clica("Button238");
         },
         "SELECT CODIGO, COD_ITEM, COM_4_PERC, COM_7_PERC, COM_12_PERC FROM AUD_106MVA_CONJUNTO ORDER BY CODIGO"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Prepared again for each case because the cases share one database. The MVA list deletes
        // from the child tables up to the validity and inserts from the validity down, so no row
        // is left without its parent on the way.
        for (const QString& s : c.prepara) Sql(s);
        // Taken before the other write is opened, so it holds just the prepared rows.
        const QStringList antes = Linhas(QString::fromLatin1(c.consulta));
        dialogos.clear();
        const QString arquivo = Arquivo(QString::fromLatin1(c.arquivo), c.conteudo);
        // A second connection made with the same parameters as the test's own, so its write
        // competes with the import for the same tables. It is created inside the loop, one for
        // each case.
        testsupport::GravacaoPorConfirmar holder(aud.params(), false, QString());
        // The case stops here if the write cannot be opened: the import would then have nothing to
        // wait for.
        ASSERT_TRUE(holder.Abre(QString::fromUtf8(c.aberta)));
        // The import runs inside the helper because the holder must stay open for the whole wait;
        // the call comes back once the import has ended, and its result is judged next.
        const testsupport::CancelaVisto visto = testsupport::CancelaAoLadoDe(holder, [&] {
            c.importa(arquivo);
        });
        EXPECT_TRUE(testsupport::CanceladaAoFimDaTentativa(visto));
        // An assertion and not an expectation, since the checks below read Erros()[0], which an
        // empty list does not have.
        ASSERT_EQ(Erros().size(), 1) << Erros().join(" | ").toStdString();
        EXPECT_TRUE(Erros()[0].contains(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não importado")))
            << Erros()[0].toStdString();
        // For the groups the text reads "outro programa gravou em AUD_101MVA_GR e ainda não
        // terminou: " and then the holder, which here is this very program.
        EXPECT_TRUE(Erros()[0].contains(QStringLiteral("gravação cancelada enquanto esperava: outro programa gravou ") +
                                        QLatin1String(c.onde) + QStringLiteral(" e ainda não terminou: ") +
                                        testsupport::DetentorDestePrograma()))
            << Erros()[0].toStdString();
        // A message here would mean that the import went on to report something after the cancel.
        EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(" | ").toStdString();
        // The holder's own row cannot disturb the comparison: Firebird does not show uncommitted
        // rows to other transactions.
        EXPECT_EQ(Linhas(QString::fromLatin1(c.consulta)), antes);
    }
}

}  // namespace
