// The audit database's stores and seed tables after a program killed at an
// exact statement of their making: the kill stood for by a statement the
// engine refuses (a DDL trigger, a row trigger), and by the half-made tables
// and short seed tables an older program that committed each statement left
// behind. The next opening leaves every table with its key, generator and
// procedure and every seed table whole, and an ECF dump and an NF-e then
// store their rows in that audit.

#include "CorpusSupport.h"
#include "FalhaInjetada.h"
#include "TestSupport.h"
#include "common/Rotinasfirebird.h"
#include "common/TFrMensBrevanton2.h"
#include "db/audit/TIbTabFiscal.h"
#include "db/audit/Tdmdbemp.h"
#include "db/xmlstore/VarDbImpXML2.h"
#include "imports/ecf/EcfTabelas.h"
#include "imports/ecf/TIbTabImpTdm.h"
#include "imports/nfe/TIbTabDllXmlNfe2.h"
#include "fb/Catalog.h"
#include "fb/Query.h"
#include "imports/ecf/ImportacaoEcf.h"
#include "imports/nfe/ContextoImportacaoXml.h"
#include "imports/nfe/TNfeTxt2.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "records/Geralbrevanton.h"
#include "records/GeralbrevantonPastas.h"
#include "records/TInfServico.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <memory>
#include <ostream>

static void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// The audit of the corpus ECF dump's taxpayer in a program folder of its
// own (no seed files, no application database: those steps are skipped and
// listed), opened and closed again as the program does.
class ArmazensAposMorte : public ::testing::Test {
protected:
    void SetUp() override {
        TFrMensBrevanton2::DefineRelator(
            [this](const QString& m, const QStringList&, const QString&) { relatos << m; });
        Geralbrevanton::DefinePastaSementesInstaladas(programa.path());
        servico.Limpa();
        servico.Empresa.nome = S("EMPRESA DE TESTE DE DESENV LTDA");
        servico.Estab.CNPJ = S("18219329000103");
        servico.Estab.INSCRICAOESTADUAL = S("0621400540037");
        servico.Exerc.DATAINICIO = S("01/01/2015");
        modulo = std::make_unique<Tdmdbemp>();
        modulo->RegistroObjetos = [] { return std::vector<ObjetoVersionadoAud>{}; };
        modulo->MensagemAguarde = [this](const QString& t) { passos << t; };
        ASSERT_TRUE(modulo->PreparaBancoDeDados()) << modulo->MensagemFalha.toStdString();
        parametros = modulo->db.params();
        modulo->FechaBancoDeDados();
    }
    void TearDown() override {
        modulo->FechaBancoDeDados();
        modulo.reset();
        servico.Limpa();
        Geralbrevanton::DefinePastaSementesInstaladas(QString());
        TFrMensBrevanton2::DefineRelator({});
    }

    bool Abre() {
        passos.clear();
        const bool ok = modulo->PreparaBancoDeDados();
        modulo->FechaBancoDeDados();
        return ok;
    }

    QString Valor(const QString& sql) {
        fb::Database d(parametros);
        d.Open();
        fb::Query q(d);
        q.setSql(sql);
        q.Open();
        const QString v = q.Eof() ? QString() : q.Fields(0).AsString();
        q.Close();
        d.Close();
        return v;
    }

    // What the table lacks of its key, generator and procedure (empty when
    // whole).
    QString Falta(const QString& tabela) {
        fb::Database d(parametros);
        d.Open();
        QStringList falta;
        if (!fb::catalog::TableExists(d, tabela)) falta << S("tabela");
        if (fb::catalog::PrimaryKey(d, tabela).isEmpty()) falta << S("chave");
        if (!fb::catalog::GeneratorExists(d, Rotinasfirebird::NomeGenerator(tabela))) falta << S("generator");
        if (!fb::catalog::ProcedureExists(d, Rotinasfirebird::NomeProcedureGenerator(tabela))) falta << S("procedure");
        d.Close();
        return falta.join(QLatin1Char(','));
    }

    // The tables of the NF-e and ECF stores that lack their key, generator
    // or procedure, each with what it lacks.
    QStringList Incompletas() {
        fb::Database d(parametros);
        d.Open();
        const QStringList geradores = fb::catalog::GeneratorNames(d);
        const QStringList procedures = fb::catalog::ProcedureNames(d);
        QStringList l;
        for (const auto* lista : {&TIbTabDllXmlNfe2::Definicoes(), &ecfschema::Tabelas()})
            for (const schema::TableDef& t : *lista) {
                const QString nome = QString::fromLatin1(t.name);
                QStringList falta;
                if (!t.primaryKey.empty() && fb::catalog::PrimaryKey(d, nome).isEmpty()) falta << S("chave");
                if (t.generator && !geradores.contains(Rotinasfirebird::NomeGenerator(nome))) falta << S("generator");
                if (t.generator && !procedures.contains(Rotinasfirebird::NomeProcedureGenerator(nome)))
                    falta << S("procedure");
                if (!falta.isEmpty()) l << nome + S(": ") + falta.join(QLatin1Char(','));
            }
        d.Close();
        return l;
    }

    testsupport::ProgramFolder programa;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    std::unique_ptr<Tdmdbemp> modulo;
    fb::ConnectParams parametros;
    QStringList passos;
    // What the error window was given.
    QStringList relatos;
};

// NF-e and ECF store tables that were seen left half made by a kill.
const char* const kTabelas[] = {"X000_0_IMPXML", "X003_NFREF_NFE", "A100_CADIMPORTA", "A112_REGE12", "A115_REGE15"};

TEST_F(ArmazensAposMorte, AStoreTableKilledAtAnyStatementOfItsMakingIsWholeAfterTheNextOpening) {
    for (const char* t : kTabelas) {
        const QString tabela = QString::fromLatin1(t);
        const QString gen = Rotinasfirebird::NomeGenerator(tabela);
        const QString proc = Rotinasfirebird::NomeProcedure(gen);
        // The table, its key, the generator, its setting, the procedure.
        for (int k = 1; k <= 5; ++k) {
            SCOPED_TRACE(QStringLiteral("%1, killed before statement %2").arg(tabela).arg(k).toStdString());
            falhainjetada::Executa(parametros, {S("DROP TABLE ") + tabela, S("DROP PROCEDURE ") + proc,
                                                S("DROP GENERATOR ") + gen});
            falhainjetada::FalhaNoComandoDdl(parametros, k, {tabela, gen, proc});
            Abre();  // the opening with the failure: whatever it says
            EXPECT_GE(falhainjetada::ComandosDdlContados(parametros), k) << "the failure was never met";
            falhainjetada::RetiraFalhas(parametros);
            EXPECT_EQ(Valor(S("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = 'TESTE_FALHA_DDL'")), S("0"));
            const QString depois = Falta(tabela);
            EXPECT_TRUE(depois.isEmpty() || depois == S("tabela,chave,generator,procedure"))
                << "half made by the killed opening: " << depois.toStdString();
            ASSERT_TRUE(Abre()) << modulo->MensagemFalha.toStdString();
            EXPECT_EQ(Falta(tabela), QString());
        }
    }
    EXPECT_EQ(Incompletas(), QStringList());
}

// A table whose rows break the key it lacks cannot be completed: the audit
// is refused, naming the table and what it lacks, and opens once the rows
// are mended.
TEST_F(ArmazensAposMorte, AStoreTableThatCannotBeCompletedRefusesTheAuditNamingWhatItLacks) {
    fb::Database d(parametros);
    d.Open();
    const QString chave = [&] {
        fb::Query q(d);
        q.setSql(S("SELECT TRIM(RDB$CONSTRAINT_NAME) FROM RDB$RELATION_CONSTRAINTS WHERE RDB$RELATION_NAME = "
                   "'A109_REGE09' AND RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"));
        q.Open();
        const QString c = q.Fields(0).AsString();
        q.Close();
        return c;
    }();
    d.DefaultTransaction().Commit();
    d.Close();
    falhainjetada::Executa(parametros, {S("ALTER TABLE A109_REGE09 DROP CONSTRAINT ") + chave,
                                        S("INSERT INTO A109_REGE09 (CODIGO, CODIGOIMP) VALUES (1, 1)"),
                                        S("INSERT INTO A109_REGE09 (CODIGO, CODIGOIMP) VALUES (1, 2)")});
    EXPECT_FALSE(Abre());
    EXPECT_TRUE(modulo->MensagemFalha.contains(S("a tabela A109_REGE09 está incompleta (sem a chave primária ( CODIGO )) "
                                                   "e não pôde ser completada: ")))
        << modulo->MensagemFalha.toStdString();
    EXPECT_EQ(Incompletas(), QStringList{S("A109_REGE09: chave")});

    falhainjetada::Executa(parametros, {S("UPDATE A109_REGE09 SET CODIGO = 2 WHERE CODIGOIMP = 2")});
    ASSERT_TRUE(Abre()) << modulo->MensagemFalha.toStdString();
    EXPECT_EQ(Incompletas(), QStringList());
}

// What an older program, committing each statement, left when killed
// before the statements the auditors saw it killed at.
TEST_F(ArmazensAposMorte, TablesAnOlderProgramLeftHalfMadeAreCompletedAtTheNextOpening) {
    struct Caso {
        const char* tabela;
        const char* morto;  // the statement the older program was killed before
        int feitos;         // statements of the table it had committed
    };
    const Caso casos[] = {
        {"X000_0_IMPXML", "ADD PRIMARY KEY", 1},   {"A100_CADIMPORTA", "CREATE GENERATOR", 2},
        {"A115_REGE15", "ADD PRIMARY KEY", 1},     {"X003_NFREF_NFE", "CREATE PROCEDURE", 4},
        {"A112_REGE12", "CREATE PROCEDURE", 4},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 killed before %2").arg(c.tabela, c.morto).toStdString());
        const QString tabela = QString::fromLatin1(c.tabela);
        const QString gen = Rotinasfirebird::NomeGenerator(tabela);
        const QString proc = Rotinasfirebird::NomeProcedure(gen);
        // Taken apart from the end back to what was committed.
        QStringList desfaz;
        if (c.feitos < 5) desfaz << S("DROP PROCEDURE ") + proc;
        if (c.feitos < 3) desfaz << S("DROP GENERATOR ") + gen;
        if (c.feitos < 2) {
            fb::Database d(parametros);
            d.Open();
            fb::Query q(d);
            q.setSql(S("SELECT RDB$CONSTRAINT_NAME FROM RDB$RELATION_CONSTRAINTS WHERE RDB$RELATION_NAME = '") + tabela +
                     S("' AND RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"));
            q.Open();
            ASSERT_FALSE(q.Eof());
            desfaz << S("ALTER TABLE ") + tabela + S(" DROP CONSTRAINT ") + q.Fields(0).AsString().trimmed();
            q.Close();
            d.Close();
        }
        falhainjetada::Executa(parametros, desfaz);
        ASSERT_FALSE(Falta(tabela).isEmpty());

        ASSERT_TRUE(Abre()) << modulo->MensagemFalha.toStdString();
        EXPECT_EQ(Falta(tabela), QString());
        // Said in the waiting window by the store's builder.
        const QStringList ditas = IbTabDllXmlNfe2().TabCompletadas + IbTabImpTdm().TabCompletadas;
        EXPECT_EQ(ditas.filter(S("tabela ") + tabela + S(" completada: ")).size(), 1) << ditas.join('|').toStdString();
    }
    EXPECT_EQ(Incompletas(), QStringList());

    // An ECF dump and an NF-e then store their rows in that audit.
    BREVANTON_REQUIRE_CORPUS(S("ecf"));
    const QString dump = programa.file(S("01_arquivo.tdm"));
    ASSERT_TRUE(QFile::copy(testsupport::corpusPath(S("ecf/01_arquivo.tdm")), dump));
    ImportacaoEcf ecf(parametros, {dump}, servico.Estab.CNPJ);
    ecf.Executa();
    ASSERT_EQ(ecf.Resultados.size(), 1);
    EXPECT_EQ(ecf.Resultados[0].situacao, ecf::SituacaoEcf::Importado) << ecf.Log.join('\n').toStdString();
    EXPECT_EQ(Valor(S("SELECT COUNT(*) FROM A100_CADIMPORTA")), S("1"));
    EXPECT_EQ(Valor(S("SELECT COUNT(*) FROM A115_REGE15")), S("259"));
    EXPECT_NE(Valor(S("SELECT COUNT(*) FROM A112_REGE12")), S("0"));

    const QString pastaXml = programa.file(S("xml"));
    ASSERT_TRUE(QDir().mkpath(pastaXml));
    const QString nota = S("11_26140211156983000176550010000000491000000496-nfe.xml");
    ASSERT_TRUE(QFile::copy(testsupport::corpusPath(S("nfe/") + nota), pastaXml + QLatin1Char('/') + nota));
    {
        Tdmxmlfb2 xml;
        VarDbImpXML2.ApontaParaAuditoria(IbTabFiscal(), servico.Exerc.StringAno());
        ASSERT_TRUE(xml.AbreBancoDeDados()) << xml.MensagemFalha.toStdString();
        ContextoImportacaoXml& ctx = xml.Importacao();
        ASSERT_TRUE(ctx.InicializaImportaXmlNfe(QString(), S("depois da morte")));
        ctx.AtribuiArquivoAtualXml(pastaXml, nota);
        ctx.Nfe().Limpa();
        const ResultadoImportacaoXml r = ctx.ImportaArquivoXml();
        ctx.ZeraImportacaoAtual();
        EXPECT_EQ(r.tipo, ResultadoImportacaoXml::Tipo::Nota) << r.mensagem.toStdString();
        xml.FechaBancoDeDados();
    }
    EXPECT_EQ(Valor(S("SELECT COUNT(*) FROM X000_ARQXML")), S("1"));
    EXPECT_EQ(Valor(S("SELECT COUNT(*) FROM X000_0_IMPXML")), S("1"));
    VarDbImpXML2.Limpa();
}

// A seed table's fill killed between its rows leaves the table empty, and
// the next opening fills it whole; the MVA outcome codes an older program
// left short (two of four, one commit per row) are completed.
TEST_F(ArmazensAposMorte, ASeedTableKilledBetweenItsRowsIsWholeAfterTheNextOpening) {
    const QString receitas = S("SELECT LIST(CODIGO, ',') FROM (SELECT CODIGO FROM AUD090_CADRECEITAS_QZ ORDER BY CODIGO)");
    const QString passou = S("SELECT LIST(CODIGO, ',') FROM (SELECT CODIGO FROM AUD_ENT106_PASSOU_MVA ORDER BY CODIGO)");
    ASSERT_EQ(Valor(receitas), S("1145,1187,2175,2183"));
    ASSERT_EQ(Valor(passou), S("1,2,3,4"));
    for (const char* t : {"AUD090_CADRECEITAS_QZ", "AUD_ENT106_PASSOU_MVA"}) {
        const QString tabela = QString::fromLatin1(t);
        for (int k = 2; k <= 4; ++k) {
            SCOPED_TRACE(QStringLiteral("%1, killed before row %2").arg(tabela).arg(k).toStdString());
            falhainjetada::Executa(parametros, {S("DELETE FROM ") + tabela});
            falhainjetada::FalhaNaLinha(parametros, tabela, k);
            EXPECT_FALSE(Abre());
            falhainjetada::RetiraFalhas(parametros);
            EXPECT_EQ(Valor(S("SELECT COUNT(*) FROM ") + tabela), S("0"));
            ASSERT_TRUE(Abre()) << modulo->MensagemFalha.toStdString();
            EXPECT_EQ(Valor(receitas), S("1145,1187,2175,2183"));
            EXPECT_EQ(Valor(passou), S("1,2,3,4"));
        }
    }

    // Two outcome rows of four, the generator where the older fill left it.
    falhainjetada::Executa(parametros, {S("DELETE FROM AUD_ENT106_PASSOU_MVA WHERE CODIGO > 2"),
                                        S("SET GENERATOR GEN_AUD_ENT106_PASSOU_MVA TO 2")});
    ASSERT_TRUE(Abre()) << modulo->MensagemFalha.toStdString();
    EXPECT_EQ(Valor(S("SELECT LIST(CODIGO || '=' || DESCRICAO, '|') FROM "
                      "(SELECT CODIGO, DESCRICAO FROM AUD_ENT106_PASSOU_MVA ORDER BY CODIGO)")),
              S("1=Foi atribuido um codigo de MVA|2=Item sem código de MVA|3=Não cabe antecipar embora tenha MVA|"
                "4=MVA atribuido por ítens do grupo"));
    EXPECT_EQ(Valor(S("SELECT GEN_ID(GEN_AUD_ENT106_PASSOU_MVA, 0) FROM RDB$DATABASE")), S("4"));
    EXPECT_TRUE(passos.contains(S("AUD_ENT106_PASSOU_MVA completada: códigos 3, 4"))) << passos.join('|').toStdString();

    // A code an auditor added beyond the four, the generator past it: the
    // missing code comes back, the added row and the generator stay.
    falhainjetada::Executa(parametros, {S("INSERT INTO AUD_ENT106_PASSOU_MVA (CODIGO, DESCRICAO) VALUES (7, 'DO AUDITOR')"),
                                        S("DELETE FROM AUD_ENT106_PASSOU_MVA WHERE CODIGO = 3"),
                                        S("SET GENERATOR GEN_AUD_ENT106_PASSOU_MVA TO 10")});
    ASSERT_TRUE(Abre()) << modulo->MensagemFalha.toStdString();
    EXPECT_EQ(Valor(passou), S("1,2,3,4,7"));
    EXPECT_EQ(Valor(S("SELECT GEN_ID(GEN_AUD_ENT106_PASSOU_MVA, 0) FROM RDB$DATABASE")), S("10"));
    EXPECT_TRUE(passos.contains(S("AUD_ENT106_PASSOU_MVA completada: códigos 3"))) << passos.join('|').toStdString();
}

}  // namespace
