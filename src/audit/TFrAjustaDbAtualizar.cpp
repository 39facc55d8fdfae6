// The "Atualizar" page of both maintenance windows: buttons that empty
// imported data, drop table groups, procedures and columns, prepare the ZUF
// batch column and set generators to the highest key in use.
//
// Every button is one row of the operations table below (window, button,
// caption, confirmations, database, steps in order, final message), and one
// routine runs them all. The rule every operation keeps:
// - the confirmations come first; No to any of them changes nothing;
// - every table the operation empties or changes must exist: a missing one is
//   refused, naming it, before anything runs;
// - all its statements (deletes, drops, column changes and generator
//   settings) run in one transaction, committed at the end; a failure rolls
//   all of it back and names the statement that failed.

#include "audit/TFrAjustaDbBancos.h"

#include "common/ProtegeJanela.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/TFrInicialControles.h"
#include "db/application/Tdmdbapl.h"
#include "db/audit/Tdmdbemp.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Catalog.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "ui/Dialogs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

namespace {

// Which window shows a button. A row marked Ambas serves both windows, and OperacaoDe compares the
// other two values with the window's bancoApl_ flag.
enum class Onde { Apl, Emp, Ambas };
// The window's own database, or the audit database (the application window
// reaches it for two of its buttons).
enum class Banco { Proprio, Auditoria };

// What a step does with each name of its list.
enum class Acao {
    Apaga,               // "DELETE FROM " T
    ApagaComGenerator,   // T emptied with its generator (Tdmarquivos::ApagaRegistrosTabela)
    Reinicia,            // "ALTER SEQUENCE GEN_T RESTART WITH 0"
    Zera,                // "SET GENERATOR GEN_T TO 0"
    ExcluiTabProcGen,    // PROC_GEN_T, GEN_T and T dropped, each when it exists
    ExcluiProcedure,     // "DROP PROCEDURE " P when it exists; said when it does not
    ZeraColunas,         // every entry item's column C set to 0
    ApagaRequisicoes,    // emptied with its generator unless a row holds a requisition number
    ExcluiCodImporta,    // the older batch columns CODIMPORTA, CODIMPORT dropped where present
    AcrescentaCodigoImp, // the batch column CODIGOIMP added where missing
    GeneratorsMvaApl,    // generators set to the highest key: application MVA structure,
    GeneratorsNcmApl,    // application NCM structure,
    GeneratorsMvaEmpresa // company MVA tables
};

// One step of an operation: a single action applied to each name in list order. The names are
// tables for most actions, but columns of the entry items for ZeraColunas and a procedure for
// ExcluiProcedure. The three generator group actions take no names and act once.
struct Passo {
    Acao acao;
    QStringList nomes;
};

// One button's row. The button name alone is not a key: Button9, for example, has one row per
// window with different steps, so a row is identified by onde and botao together. The questions
// are asked in order and each needs a Yes; an empty list starts the operation at once. The steps
// run in the order given, which matters where rows or tables hang on others.
struct Operacao {
    Onde onde;
    const char* botao;
    const char* titulo;
    QStringList perguntas;
    Banco banco;
    std::vector<Passo> passos;
    QString mensagem;     // final message; empty for none
    QString prefixoErro;  // put before a failure's text
};

// Turns UTF-8 literals into a string list, keeping their order. The order counts, because steps
// send their statements in it.
QStringList L(std::initializer_list<const char*> nomes) {
    QStringList r;
    for (const char* n : nomes) r << QString::fromUtf8(n);
    return r;
}

// ------------------------------------------------------------ table lists

const QStringList& TabelasOs() {
    // Built on the first call and then shared by reference, like the other static lists here. The
    // batch register OS_CADIMPORTA comes last, and it is the only one of these tables whose
    // generator Button10 restarts.
    static const QStringList t = L(
        {"OS_TIPO_ACAO_FISCAL", "OS_ORDEM_DE_SERVICO_1", "OS_ORDEM_DE_SERVICO_2", "OS_FERIADOS", "OS_SUGESTAO_FISCAL",
         "OS_SERVIDOR_1", "OS_SEGMENTO_ECONOMICO", "OS_ATIVIDADE_ECONOMICA", "OS_CONDICAO_CONTRIB",
         "OS_CONTRIB_INSCRITO_1", "OS_CONTRIB_INSCRITO_2", "OS_INFRACAO_01_GRUPO", "OS_INFRACAO_02_SUBGRUPO",
         "OS_INFRACAO_03_ITEM", "OS_ROTEIRO_GRUPO_AUD", "OS_ROTEIRO_ITEM_AUD", "OS_GRUPO_CALCULO", "OS_AUDITOR_1",
         "OS_AUDITOR_2", "OS_CONTRIB_OS", "OS_CONTRIB_OS_ROT_SUGERIDO", "OS_UNIDADE", "OS_UNIDADESERVICO",
         "OS_ACAOFISCAL_SUBTIPO", "OS_JUSTIFICA_ROTEIRO", "OS_UF", "OS_MUNICIPIOS", "OS_BAIRROS",
         "OS_LOCALIZACAO_GRUPOS", "OS_LOCALIZACAO_ITENS", "OS_ROTEIRO_CARGOS", "OS_CADIMPORTA"});
    return t;
}

// The ZUF tables both windows empty, without the batch register.
const QStringList& TabelasZufComuns() {
    static const QStringList t = L(
        {"ZUF_CONTRIB_INSCRITO", "ZUF_CONTADOR", "ZUF_CONTADOR_EMP", "ZUF_RESPONSAVEL", "ZUF_RESP_OUTRASEMP",
         "ZUF_EDITALCONTRIB", "ZUF_AIDF", "ZUF_ARR_P_INSP_SUBSEG", "ZUF_CONTRIB_GR_REC", "ZUF_CONTRIB_REC",
         "ZUF_ARREC_CONTRIB_PGM", "ZUF_DAE_HISTORICO", "ZUF_DAE", "ZUF_ECF_EQUIP", "ZUF_ECF_CONTRIB_EQUIP",
         "ZUF_ECF_ATEST_INTERV", "ZUF_ECF_CLASSE_EQUIP", "ZUF_ECF_MARCA_EQUIP", "ZUF_ECF_VER_TIPO_EQUIP",
         "ZUF_ECF_MODELO_EQUIP", "ZUF_AIDF_DOC", "ZUF_AIDF_HIST", "ZUF_AIDF_DOC_HIST"});
    return t;
}

// The ZUF batch register: the application database's, and the audit
// database's own (which has no ZUF00_CADIMPORTA).
const QString kLotesZufApl = QStringLiteral("ZUF00_CADIMPORTA");
const QString kLotesZufEmp = QStringLiteral("ZUF_CADIMPORTA");

// 25 tables: the file identification table, the 23 common ones and the application's batch
// register at the end.
QStringList TabelasZufApl() { return QStringList{QStringLiteral("ZUF01_ID_ARQ_ZUF")} + TabelasZufComuns() + QStringList{kLotesZufApl}; }

QStringList TabelasZufEmp() {
    // 26 tables: the 23 common ones, two that only the audit window empties and the audit
    // database's own register at the end.
    return TabelasZufComuns() + L({"ZUF000_AUTOSINFRACAO", "ZUF100_SERVIDORES"}) + QStringList{kLotesZufEmp};
}

// The entry notes and everything hanging on them, notes first.
const QStringList& TabelasEntrada() {
    static const QStringList t = L({"AUD_ENT000_NOTAS", "AUD_ENT001_ITENS", "AUD_ENT002_ITENS_2", "AUD_ENT003_PGTOS",
                                    "AUD_ENT004_PARCEL", "AUD_ENT005_PARCEL_PG", "AUD_ENT006_PARCEL_AC",
                                    "AUD_ENT007_PARCEL_DS", "AUD_ENT008_PARCEL_FP", "AUD_ENT010_FATDADOS",
                                    "AUD_ENT011_FATDOCTOS", "AUD_ENT012_FATDP", "AUD_ENT013_FATDP_PG",
                                    "AUD_ENT014_FATDP_AC", "AUD_ENT015_FATDP_DS", "AUD_ENT016_FATDP_FP"});
    return t;
}

// The imported entry notes' clearing: every table that hangs on the notes,
// then the notes; the generators of the item details and of the payment
// installments' own tables keep their values.
std::vector<Passo> PassosNotasEntrada() {
    // A copy is taken because takeFirst changes the list, and the shared one must stay whole for
    // Button13. The notes have to be the first entry of TabelasEntrada: they are taken off the
    // front and put back at the end, so the 15 dependent tables are emptied before them. With the
    // 11 generator restarts the operation sends 27 statements.
    QStringList filhas = TabelasEntrada();
    const QString notas = filhas.takeFirst();
    return {{Acao::Apaga, filhas + QStringList{notas}},
            {Acao::Reinicia,
             L({"AUD_ENT001_ITENS", "AUD_ENT003_PGTOS", "AUD_ENT004_PARCEL", "AUD_ENT010_FATDADOS",
                "AUD_ENT011_FATDOCTOS", "AUD_ENT012_FATDP", "AUD_ENT013_FATDP_PG", "AUD_ENT014_FATDP_AC",
                "AUD_ENT015_FATDP_DS", "AUD_ENT016_FATDP_FP", "AUD_ENT000_NOTAS"})}};
}

// The list belongs to the application database module, so a table added to the MVA structure there
// is also dropped by Button25, with nothing to change here.
const QStringList& TabelasMvaAplicacao() { return Tdmdbapl::TabelasMva(); }

const QStringList& TabelasZufNovas() {
    // These go through ExcluiTabProcGen, which tests each object first. A database holding only
    // some of the 16 tables is therefore accepted and the absent ones send nothing.
    static const QStringList t =
        L({"I01_AUTO_PARCETO", "I02_AUTO_FASE", "I03_AUTO_FLUXO", "I04_AUTO_HIST", "I05_AUTO_DEB",
           "I06_AUTO_OCORRENCIA", "I07_AUTO_PARCETO_OCORR", "I08_AUTO_SUSP_EXEG", "I09_AUTO_NATUR_PGTO",
           "I10_AUTO_ORIG_PGTO", "I11_AUTO_PGTO", "I12_PARCETO", "I13_AUTO_PARCETO_PGTO", "I14_AUTO_PARCETO_PARC",
           "I15_AUTO_SITUACAO", "I16_AUTO_AUDITOR"});
    return t;
}

// The ZUF tables that carry the import batch, in the order their older
// batch columns are dropped.
const QStringList& TabelasLoteZuf() {
    // Unlike the drop lists, each of these 23 tables must exist, since TabelasExigidas asks for
    // the names of both batch column steps. One missing table refuses the whole of Button16.
    static const QStringList t = L(
        {"ZUF_CONTRIB_INSCRITO", "ZUF_CONTADOR", "ZUF_CONTADOR_EMP", "ZUF_RESPONSAVEL", "ZUF_RESP_OUTRASEMP",
         "ZUF_EDITALCONTRIB", "ZUF_AIDF", "ZUF_AIDF_DOC", "ZUF_AIDF_HIST", "ZUF_AIDF_DOC_HIST", "ZUF_ARR_P_INSP_SUBSEG",
         "ZUF_CONTRIB_GR_REC", "ZUF_CONTRIB_REC", "ZUF_ARREC_CONTRIB_PGM", "ZUF_DAE_HISTORICO", "ZUF_DAE",
         "ZUF_ECF_EQUIP", "ZUF_ECF_CONTRIB_EQUIP", "ZUF_ECF_ATEST_INTERV", "ZUF_ECF_CLASSE_EQUIP",
         "ZUF_ECF_MARCA_EQUIP", "ZUF_ECF_VER_TIPO_EQUIP", "ZUF_ECF_MODELO_EQUIP"});
    return t;
}

// The same tables in the order the batch column is added (the AIDF
// documents and histories after the ECF models), then the batch register.
QStringList TabelasLoteZufInclusao(const QString& registroLotes) {
    // Works on a copy: the three AIDF names are taken out of the 23 and put back at the end, and
    // the register makes 24. The register appears only here, so its older batch columns are not
    // looked for.
    QStringList t = TabelasLoteZuf();
    const QStringList depois = L({"ZUF_AIDF_DOC", "ZUF_AIDF_HIST", "ZUF_AIDF_DOC_HIST"});
    for (const QString& n : depois) t.removeAll(n);
    return t + depois + QStringList{registroLotes};
}

// The one table that ZeraColunas updates. That step lists columns, so the table is named here for
// the statement, the existence test and the column test.
const QString kItensEntrada = QStringLiteral("AUD_ENT001_ITENS");
const QString kConfirmaEntradas = QStringLiteral("apaga os registros das notas de ENTRADAS e seus derivados");
// Shared by three buttons and worded without a table name; the caption of the button pressed tells
// which table is meant.
const QString kConfirmaCadastro = QStringLiteral("tem certeza que quer apagar todos os registros desta tabela");

// ------------------------------------------------------ the operations

const std::vector<Operacao>& Operacoes() {
    // The table is built on the first call, not at program start. By then the namespace-level
    // strings it copies are initialised, and Tdmdbapl::TabelasMva() is not called during static
    // initialisation. OperacaoDe hands out pointers into this vector, so it must not change after
    // it is built.
    static const std::vector<Operacao> ops = [] {
        std::vector<Operacao> o;
        // ------------------------------------------------ emptying tables
        o.push_back({Onde::Apl, "Button9", "Apaga registros cadprod",
                     {QStringLiteral("esvazia a tabela de cadastro de produtos")}, Banco::Auditoria,
                     // The products' taxation rows go with the products.
                     {{Acao::Apaga, L({"AUD_12_VINC_PROD", "AUD_11_CADPRODTRIB", "AUD_11_CADPROD"})}},
                     QStringLiteral("operação concluída"), {}});
        // Same name and question as the application window's row, but this one works on the
        // window's own database and also resets the three generators. The other row sends only the
        // DELETE statements to the audit database and leaves the generators as they are.
        o.push_back({Onde::Emp, "Button9", "Apaga registros CAD. PRODUTOS",
                     {QStringLiteral("esvazia a tabela de cadastro de produtos")}, Banco::Proprio,
                     {{Acao::ApagaComGenerator, L({"AUD_12_VINC_PROD", "AUD_11_CADPRODTRIB", "AUD_11_CADPROD"})}},
                     QStringLiteral("operação concluída"), {}});
        // Ambas with Banco::Proprio means that each window clears the OS tables of its own
        // database: one row, two different targets.
        o.push_back({Onde::Ambas, "Button10", "Apaga registros OS importadas",
                     {QStringLiteral("OS REGISTROS IMPORTADOS DAS O.S. SERÃO APAGADOS\nconfirma esta operação")},
                     Banco::Proprio,
                     {{Acao::Apaga, TabelasOs()}, {Acao::Reinicia, {QStringLiteral("OS_CADIMPORTA")}}},
                     QStringLiteral("cadastros esvaziados"), {}});
        o.push_back({Onde::Apl, "Button11", "Apaga registros ZUF importados",
                     {QStringLiteral("OS REGISTROS ZUF IMPORTADOS SERÃO APAGADOS\nconfirma esta operação")},
                     Banco::Proprio, {{Acao::Apaga, TabelasZufApl()}, {Acao::Reinicia, {kLotesZufApl}}},
                     QStringLiteral("tabelas esvaziadas"), {}});
        // Kept apart from the application's row because the table list and the batch register
        // differ. This one sends 26 DELETE statements and one generator restart.
        o.push_back({Onde::Emp, "Button11", "Apaga registros ZUF importados",
                     {QStringLiteral("OS REGISTROS ZUF IMPORTADOS SERÃO APAGADOS\nconfirma esta operação")},
                     Banco::Proprio, {{Acao::Apaga, TabelasZufEmp()}, {Acao::Reinicia, {kLotesZufEmp}}},
                     QStringLiteral("tabelas esvaziadas"), {}});
        o.push_back({Onde::Emp, "Button13", "Apaga registros notas/itens ENT", {kConfirmaEntradas}, Banco::Proprio,
                     {{Acao::ApagaComGenerator, TabelasEntrada()}},
                     QStringLiteral("tabelas de notas e ítens de entradas excluídas"), {}});
        // Both windows clear every table that hangs on the notes: payments,
        // installments and invoices of deleted notes would otherwise pass to
        // the new notes that take their keys again.
        o.push_back({Onde::Ambas, "Button17", "Apaga registros Notas Ent.Import. XML", {kConfirmaEntradas},
                     Banco::Auditoria, PassosNotasEntrada(),
                     QStringLiteral("tabelas de notas e ítens de entradas excluídas"), {}});
        // The message is empty, so a successful run ends without a dialog. The same holds for the
        // other rows with an empty message, unless a step left a notice.
        o.push_back({Onde::Emp, "Button24", "Apaga registros notas/itens SAÍDAS",
                     {QStringLiteral("apaga os registros das NOTAS DE SAÍDAS e seus derivados")}, Banco::Proprio,
                     {{Acao::ApagaComGenerator,
                       L({"AUD_SAI000_NOTAS", "AUD_SAI001_ITENS", "AUD_SAI003_RCTOS", "AUD_SAI004_PARCEL"})}},
                     {}, {}});
        o.push_back({Onde::Emp, "Button26", "Apaga registros Auditoria CAD_ECF",
                     {QStringLiteral("apaga os registros do cadastro de ECF´s, dos seus cupons e dos produtos dos "
                                     "cupons")},
                     Banco::Proprio,
                     {{Acao::ApagaComGenerator, L({"AUD050_ECF_CAD", "AUD051_ECF_CUPONS", "AUD052_ECF_CUPONS_PROD"})}},
                     QStringLiteral("FEITO"), {}});
        o.push_back({Onde::Emp, "Button25", "Apaga registros CAD.EMIT.DESTIN.",
                     {QStringLiteral("esvazia a tabela de CADASTRO DE EMITENTES E DESTINATÁRIOS")}, Banco::Proprio,
                     {{Acao::ApagaComGenerator, {QStringLiteral("AUD_04_EMIT_DESTIN")}}},
                     QStringLiteral("operação concluída"), {}});
        o.push_back({Onde::Emp, "Button23", "Apaga registros Tabela Distâncias",
                     {QStringLiteral("apaga os registros da tabela de distâncias uf/municípios")}, Banco::Proprio,
                     {{Acao::Apaga, {QStringLiteral("AUD_120_DISTA")}}, {Acao::Reinicia, {QStringLiteral("AUD_120_DISTA")}}},
                     QStringLiteral("Ok. Concluído"), {}});
        // Only the rows go. No generator step follows, so the key generator, if the table has one,
        // keeps its value; Button20 and Button21 below work the same way.
        o.push_back({Onde::Emp, "Button70", "Apaga registros Cad Receitas Estad", {kConfirmaCadastro}, Banco::Proprio,
                     {{Acao::Apaga, {QStringLiteral("AUD090_CADRECEITAS_QZ")}}}, QStringLiteral("feito"), {}});
        o.push_back({Onde::Emp, "Button20", "Apaga registros Cad.Agentes Arrecad.", {kConfirmaCadastro},
                     Banco::Proprio, {{Acao::Apaga, {QStringLiteral("AA021_AGENTE_ARREC_QZ")}}},
                     QStringLiteral("feito"), {}});
        o.push_back({Onde::Emp, "Button21", "Apaga registros Cad de Daes", {kConfirmaCadastro}, Banco::Proprio,
                     {{Acao::Apaga, {QStringLiteral("AUD000_DAE")}}}, QStringLiteral("feito"), {}});
        o.push_back({Onde::Emp, "Button27", "Apaga Registros AUD_ENT100_AGRU_NCM", {}, Banco::Proprio,
                     {{Acao::Apaga, {QStringLiteral("AUD_ENT100_AGRU_NCM")}},
                      {Acao::Zera, {QStringLiteral("AUD_ENT100_AGRU_NCM")}}},
                     {}, {}});
        {
            // Two questions, and No to either one stops the operation. The steps are left empty
            // here and filled by the loop below.
            Operacao mva{Onde::Emp, "Button28", "Apaga Registros MVAs da Empresa",
                         {QStringLiteral("Exclui Tabelas MVAs da Empresa"),
                          QStringLiteral("NOVAMENTE EU PERGUNTO: Exclui Tabelas MVAs da Empresa")},
                         Banco::Proprio, {}, QStringLiteral("concluído"), {}};
            // Sub-items, NCM and CEST codes and rate sets before the levels
            // they hang on.
            const QStringList ordem = L({"AUD_106MVA_CONJUNTO", "AUD_1032MVA_IT_CEST", "AUD_1031MVA_IT_NCM",
                                         "AUD_103MVA_SUBITENS", "AUD_103MVA_ITENS", "AUD_102MVA_SUBGR",
                                         "AUD_101MVA_GR", "AUD_100MVA_VIGENCIA"});
            // Each table gets its own pair of steps, so the 8 tables give 16 steps: a DELETE and
            // then its generator set to 0, table by table. The existence test comes from the Apaga
            // half, as Zera asks for no table.
            for (const QString& t : ordem) {
                mva.passos.push_back({Acao::Apaga, {t}});
                mva.passos.push_back({Acao::Zera, {t}});
            }
            o.push_back(mva);
        }
        // The two tables are judged one by one. If the first holds requisition numbers it is left
        // alone with a notice, and the second is still tested and possibly emptied.
        o.push_back({Onde::Apl, "Button24", "Esvazia Tabelas Requisições XMLs",
                     {QStringLiteral("apaga registros de REQUISIÇÕES XML´s de NOTAS entradas e saídas")},
                     Banco::Proprio,
                     {{Acao::ApagaRequisicoes, L({"AA0397_ESTAB_REQ_SAI", "AA0396_ESTAB_REQ_ENT"})}}, {}, {}});
        {
            const QStringList sn = L({"AA010_SN_VIGENCIAS", "AA011_SN_VIGTABELAS", "AA012_SN_FAIXAS", "AA013_SN_ALIQUOTAS"});
            // The only row with an error prefix, which is put before both the missing table
            // message and a failing statement's message. Here all four tables are emptied first
            // and the four generators are set afterwards.
            o.push_back({Onde::Apl, "Button22", "Apaga tabelas SIMPLES NACIONAL", {}, Banco::Proprio,
                         {{Acao::Apaga, sn}, {Acao::Zera, sn}}, QStringLiteral("operação concluída"),
                         QStringLiteral("ERRO ROTINA TFrAjustaDbApl::Button22Click:\n ")});
        }
        // ------------------------------------------ table groups, columns
        o.push_back({Onde::Apl, "Button13", "Exclui tabelas notas/itens ENT", {kConfirmaEntradas}, Banco::Proprio,
                     {{Acao::ExcluiTabProcGen, L({"AUD_ENT001_ITENS", "AUD_ENT000_NOTAS"})}},
                     QStringLiteral("tabelas de notas e ítens de entradas excluídas"), {}});
        // The step is ExcluiTabProcGen, so the two tables go together with their key procedures
        // and generators, not just the rows. A table that is already gone is passed over instead
        // of refused.
        o.push_back({Onde::Ambas, "Button14", "Apaga registros Notas SAI.Import. XML",
                     {QStringLiteral("apaga os registros das notas de SAÍDAS e seus derivados")}, Banco::Proprio,
                     {{Acao::ExcluiTabProcGen, L({"AUD_SAI001_ITENS", "AUD_SAI000_NOTAS"})}},
                     QStringLiteral("notas de SAÍDAS apagadas"), {}});
        // With no final message, the only dialog after the run is the notice that the procedure
        // does not exist, when that is the case.
        o.push_back({Onde::Ambas, "Button18", "Exclui procedure ANT TOTAL",
                     {QStringLiteral("Exclui procedure CAL_ANTEC_TOTAL")}, Banco::Proprio,
                     {{Acao::ExcluiProcedure, {QStringLiteral("CAL_ANTEC_TOTAL")}}}, {}, {}});
        o.push_back({Onde::Apl, "Button23", "Exclui Tabelas AA_INTIMA_DOC", {}, Banco::Proprio,
                     {{Acao::ExcluiTabProcGen, L({"AA_INTIMA_DOC01_GRUPO", "AA_INTIMA_DOC02_SUBGR", "AA_INTIMA_DOC03_ITEM"})}},
                     QStringLiteral("ok, excluidas"), {}});
        // The tables are dropped in the order Tdmdbapl::TabelasMva() gives. If one drop fails, the
        // ones before it are rolled back too, so the structure is never left half removed.
        o.push_back({Onde::Apl, "Button25", "Excluir Tabelas MVA da Aplicação",
                     {QStringLiteral("Excluir definitivamente as tabelas da estrutura MVA"),
                      QStringLiteral("TEM CERTEZA que quer excluir definitivamente as tabelas da estrutura MVA")},
                     Banco::Proprio, {{Acao::ExcluiTabProcGen, TabelasMvaAplicacao()}}, QStringLiteral("concluído"), {}});
        o.push_back({Onde::Apl, "Button31", "Exclui Tabelas ZUF novas",
                     {QStringLiteral("exclui definitivamente tabelas novas ZUF")}, Banco::Proprio,
                     {{Acao::ExcluiTabProcGen, TabelasZufNovas()}}, QStringLiteral("tabelas novas ZUF excluídas"), {}});
        o.push_back({Onde::Emp, "Button22", "Exclui tabela DAE da empresa",
                     {QStringLiteral("exclui a tabela de DAEs da empresa"), QStringLiteral("tem certeza que quer fazer isso")},
                     Banco::Proprio, {{Acao::ExcluiTabProcGen, {QStringLiteral("AUD000_DAE")}}}, {}, {}});
        // The older columns are dropped before the new one is added. Both steps look at the
        // columns first, so a second run sends no statement, commits an empty transaction and
        // still shows the final message.
        o.push_back({Onde::Apl, "Button16", "CRIA CAMPOS CODIGOIMP (ZUF)", {}, Banco::Proprio,
                     {{Acao::ExcluiCodImporta, TabelasLoteZuf()},
                      {Acao::AcrescentaCodigoImp, TabelasLoteZufInclusao(kLotesZufApl)}},
                     QStringLiteral("operação concluída"), {}});
        o.push_back({Onde::Emp, "Button16", "CRIA CAMPOS CODIGOIMP (ZUF)", {}, Banco::Proprio,
                     {{Acao::ExcluiCodImporta, TabelasLoteZuf()},
                      {Acao::AcrescentaCodigoImp, TabelasLoteZufInclusao(kLotesZufEmp)}},
                     QStringLiteral("operação concluída"), {}});
        // This row and the next two carry one step without names. The work is done by
        // Execucao::generators, through a routine of a query module.
        o.push_back({Onde::Apl, "Button32", "MVA´s", {}, Banco::Proprio, {{Acao::GeneratorsMvaApl, {}}}, {}, {}});
        o.push_back({Onde::Apl, "Button33", "NCM´S", {}, Banco::Proprio, {{Acao::GeneratorsNcmApl, {}}}, {}, {}});
        o.push_back({Onde::Emp, "Button30", "MVA´s Empresa", {}, Banco::Proprio, {{Acao::GeneratorsMvaEmpresa, {}}},
                     {}, {}});
        // Six columns give six UPDATE statements without a WHERE, so every item row is changed.
        // All six must exist, or ExecutaOperacao refuses before the first one.
        o.push_back({Onde::Emp, "Button19", "apaga vdesc, icms e cred_icms",
                     {QStringLiteral("apaga valores distorcidos na importação dos xml: zera VDESC, ICMS, CRED_ICMS, "
                                     "VFRETE, VSEG e VOUTRO de TODOS os ítens de entradas, importados ou digitados")},
                     Banco::Proprio,
                     {{Acao::ZeraColunas, L({"VDESC", "ICMS", "CRED_ICMS", "VFRETE", "VSEG", "VOUTRO"})}},
                     QStringLiteral("operação concluída"), {}});
        return o;
    }();
    return ops;
}

// Finds the row for this button in this window. For the audit window apl is false, and (onde ==
// Apl) == apl then holds for an Emp row and fails for an Apl row. The pointer stays valid because
// the table is static; nullptr means the window has no such operation.
const Operacao* OperacaoDe(const QString& botao, bool apl) {
    for (const Operacao& o : Operacoes())
        if (botao == QLatin1String(o.botao) && (o.onde == Onde::Ambas || (o.onde == Onde::Apl) == apl)) return &o;
    return nullptr;
}

// The table every name of the step must find in the database before
// anything runs (none for the steps that test existence themselves).
QStringList TabelasExigidas(const Passo& p) {
    // Reinicia and Zera fall to the default: in the rows above they always accompany an Apaga on
    // the same table, which already asks for it. A new row that resets a generator alone would
    // have its table unchecked, and a missing generator would show only as a failing statement.
    switch (p.acao) {
        case Acao::Apaga:
        case Acao::ApagaComGenerator:
        case Acao::ApagaRequisicoes:
        case Acao::ExcluiCodImporta:
        case Acao::AcrescentaCodigoImp:
            return p.nomes;
        case Acao::ZeraColunas:
            return {kItensEntrada};
        default:
            return {};
    }
}

// Whether the step changes the database's structure (the window first gives
// back its own statements so that no table is held in use).
bool MudaEstrutura(const Passo& p) {
    // A new action that alters or drops tables must be added here. Otherwise ExecutaOperacao does
    // not call LiberaComandosTabela, and a query still open in the window can block the change.
    return p.acao == Acao::ExcluiTabProcGen || p.acao == Acao::ExcluiProcedure || p.acao == Acao::ExcluiCodImporta ||
           p.acao == Acao::AcrescentaCodigoImp;
}

// Controls of the page that carry no action.
struct Inerte {
    // Compared with the window by plain equality in constroiAtualizar, so onde must be Apl or Emp;
    // an entry marked Ambas would appear in neither window.
    Onde onde;
    const char* nome;
    const char* titulo;
};
const Inerte kInertes[] = {{Onde::Apl, "ButtonApagaEcf", "Apaga registros ECF´s"},
                           {Onde::Emp, "ButtonDirUvi", "Apaga registros Importa DIR-UVI´s"},
                           {Onde::Emp, "ButtonNcmEmpresa", "NCM´s Empresa"},
                           {Onde::Emp, "ButtonExcluiNcmEmpresa", "Exclui Tabelas NCMs da Empresa"}};

// Seconds a statement waits for a row or table another connection holds
// before the operation gives up (and says so) instead of freezing.
constexpr int kEsperaBloqueio = 3;

}  // namespace

// One operation's run inside its transaction.
struct TFrAjustaDbBrevanton::Execucao {
    // The window supplies the query modules and receives the log of sent statements. The object
    // lives only inside ExecutaOperacao, which owns the transaction and decides on commit or
    // rollback.
    TFrAjustaDbBrevanton& w;
    fb::Transaction& tr;
    fb::Query q;
    // Read by ExecutaOperacao when something throws. It must be set before each action that can
    // fail, or the error names the previous statement.
    QString atual;       // the statement in hand
    QStringList avisos;  // messages shown once the transaction is done

    Execucao(TFrAjustaDbBrevanton& janela, fb::Transaction& t) : w(janela), tr(t), q(t.database(), &t) {
        // The statements are complete texts, so a colon in one must not be taken for the start of
        // a parameter.
        q.ParamCheck = false;
    }

    void envia(const QString& sql) {
        // Set before the query is touched, so a failure in preparing or executing already names
        // this statement.
        atual = sql;
        // The same query also serves the existence tests and may still hold their result; it is
        // closed before it gets new text.
        q.Close();
        q.setSql(sql);
        q.ExecSQL();
        q.Close();
        // Logged only after success. ExecutaOperacao empties the log if a later step fails, so it
        // never lists statements that were rolled back.
        w.ComandosEnviados << sql;
    }

    // Applies the step's action to each name in turn, then gives the generator groups their single
    // call. An exception leaves the loop at once, so later names and steps do not run.
    void passo(const Passo& p) {
        for (const QString& n : p.nomes) {
            switch (p.acao) {
                case Acao::Apaga:
                    envia(QStringLiteral("DELETE FROM ") + n);
                    break;
                case Acao::ApagaComGenerator:
                    // This action does not go through envia, so the statement in hand and the log
                    // entry are written by hand.
                    atual = QStringLiteral("DELETE FROM ") + n + QStringLiteral(" (e o seu generator)");
                    // Passing tr makes the module's deletion part of this operation's transaction.
                    // The module must therefore work on the same database as tr, which is why the
                    // rows using this action belong to the audit window and its own database.
                    w.ConsultasAuditoria()->ApagaRegistrosTabela(n, &tr);
                    w.ComandosEnviados << QStringLiteral("DELETE FROM ") + n;
                    break;
                case Acao::Reinicia:
                    envia(QStringLiteral("ALTER SEQUENCE ") + Rotinasfirebird::NomeGenerator(n) +
                          QStringLiteral(" RESTART WITH 0"));
                    break;
                case Acao::Zera:
                    // After this the generator stores 0, so the next GEN_ID with step 1 gives 1.
                    envia(QStringLiteral("SET GENERATOR ") + Rotinasfirebird::NomeGenerator(n) + QStringLiteral(" TO 0"));
                    break;
                case Acao::ExcluiTabProcGen:
                    // The whole list is ready before the first statement is sent. That matters
                    // because ComandosExclusao tests existence through q, the same query envia
                    // then closes and reuses.
                    for (const QString& c : ComandosExclusao(q, n)) envia(c);
                    break;
                case Acao::ExcluiProcedure:
                    if (Rotinasfirebird::ExisteProcedure(q, n))
                        envia(QStringLiteral("DROP PROCEDURE ") + n);
                    else
                        avisos << QStringLiteral("a procedure ") + n +
                                      QStringLiteral(" não existe neste banco de dados: nada foi excluído");
                    break;
                case Acao::ZeraColunas:
                    envia(QStringLiteral("UPDATE ") + kItensEntrada + QStringLiteral(" SET ") + n + QStringLiteral(" = 0"));
                    break;
                case Acao::ApagaRequisicoes:
                    apagaRequisicoes(n);
                    break;
                case Acao::ExcluiCodImporta:
                    // Both older names are tested separately, so a table may send no statement,
                    // one or two.
                    for (const QString& c : {QStringLiteral("CODIMPORTA"), QStringLiteral("CODIMPORT")})
                        if (Rotinasfirebird::ExisteCampoIbSql(q, n, c))
                            envia(QStringLiteral("alter table ") + n + QStringLiteral(" drop ") + c);
                    break;
                case Acao::AcrescentaCodigoImp:
                    // Run after the drops, and skipped where the column exists, since adding it
                    // twice would fail and roll back the whole operation.
                    if (!Rotinasfirebird::ExisteCampoIbSql(q, n, QStringLiteral("CODIGOIMP")))
                        envia(QStringLiteral("ALTER TABLE ") + n + QStringLiteral(" ADD CODIGOIMP INTEGER"));
                    break;
                // Nothing is done per name: a group is set once as a whole, after the loop.
                case Acao::GeneratorsMvaApl:
                case Acao::GeneratorsNcmApl:
                case Acao::GeneratorsMvaEmpresa:
                    break;
            }
        }
        // Placed outside the loop because the generator steps have an empty name list, for which
        // the loop body never runs. For every other action the call reaches the default and does
        // nothing.
        generators(p.acao);
    }

    // The generator groups: each routine sets its whole group in a
    // transaction of its own and says so once it is committed.
    void generators(Acao a) {
        switch (a) {
            case Acao::GeneratorsMvaApl:
                atual = QStringLiteral("generators das tabelas MVA");
                // ConsultasApl returns nullptr unless the window overrides it, as the application
                // window does. Actions that use it, here and in apagaRequisicoes, may therefore
                // stand only in rows marked Apl.
                w.ConsultasApl()->AcertaGeneratorsMvaApl();
                break;
            case Acao::GeneratorsNcmApl:
                atual = QStringLiteral("generators das tabelas NCM");
                w.ConsultasApl()->AcertaGeneratorsNcmApl();
                break;
            case Acao::GeneratorsMvaEmpresa:
                atual = QStringLiteral("generators das tabelas MVA da empresa");
                w.ConsultasAuditoria()->AcertaGeneratorsMvaEmpresa();
                break;
            default:
                break;
        }
    }

    // A requisition table is emptied, with its generator reset, only when no
    // row holds a requisition number.
    void apagaRequisicoes(const QString& tabela) {
        // The suffix picks the test and the wording: AA0397_ESTAB_REQ_SAI counts as exits, and any
        // other name is treated as entries. A further table in this step would need a test of its
        // own.
        const bool saidas = tabela.endsWith(QLatin1String("_SAI"));
        // The test can fail before any statement is sent, so it gets a description of its own for
        // the error message.
        atual = QStringLiteral("teste de requisições preenchidas em ") + tabela;
        Tdmarquivosapl* c = w.ConsultasApl();
        if (saidas ? c->TabelaTemRequisicoes_Sai() : c->TabelaTemRequisicoes_Ent()) {
            avisos << QStringLiteral("a tabela de requisições de ") +
                          (saidas ? QStringLiteral("SAÍDAS") : QStringLiteral("ENTRADAS")) +
                          QStringLiteral(" tem registros com dados de requisições preenchidos.")
                   << QStringLiteral("Esvazie tais registros antes de esvaziar a tabela correspondente");
            // Not an error: only this table is skipped. The two notices wait until the commit, and
            // the transaction goes on with the next table.
            return;
        }
        envia(QStringLiteral("DELETE FROM ") + tabela);
        envia(QStringLiteral("SET GENERATOR ") + Rotinasfirebird::NomeGenerator(tabela) + QStringLiteral(" TO 0"));
    }
};

TFrAjustaDbBrevanton::TFrAjustaDbBrevanton(bool bancoApl, QWidget* parent) : TFrAjustaDb(bancoApl, parent) {
    // Runs after the base constructor, because it needs the page and its layout. Overrides of
    // classes derived from this one are not reachable yet, so building relies on bancoApl_ and
    // calls Db() or the modules only later, on a click.
    constroiAtualizar();
}

// Only the pointers are kept, so the modules must outlive their use here. Passing nullptr goes
// back to the global dmdbemp and dmarquivos.
void TFrAjustaDbBrevanton::AtribuiModulosAuditoria(Tdmdbemp* modulo, Tdmarquivos* consultas) {
    moduloAuditoria_ = modulo;
    consultasAuditoria_ = consultas;
}

Tdmarquivos* TFrAjustaDbBrevanton::ConsultasAuditoria() const {
    Tdmarquivos* m = consultasAuditoria_ ? consultasAuditoria_ : dmarquivos;
    // Throws instead of returning nullptr, since the callers use the result without testing it.
    if (!m) throw Rotinasgerais::Erro(QStringLiteral("módulo de consultas da auditoria não criado"));
    return m;
}

void TFrAjustaDbBrevanton::constroiAtualizar() {
    // The page must already have a vertical box layout; the cast does not check this.
    auto* la = static_cast<QVBoxLayout*>(TabAtualizar->layout());
    auto* grade = new QGridLayout;
    auto* zuf = bancoApl_ ? new QGroupBox(QStringLiteral(" Ajusta Tabelas ZUF "), TabAtualizar) : nullptr;
    auto* gens = new QGroupBox(bancoApl_ ? QStringLiteral(" ATUALIZA GENERATORS  DE GRUPOS DE TABELAS ")
                                         : QStringLiteral(" ATUALIZA GENERATOR DE GRUPOS DE TABELAS "),
                               TabAtualizar);
    gens->setObjectName(QStringLiteral("GrupoGenerators"));
    auto* lgens = new QHBoxLayout(gens);
    QHBoxLayout* lzuf = nullptr;
    if (zuf) {
        zuf->setObjectName(QStringLiteral("GrupoZuf"));
        lzuf = new QHBoxLayout(zuf);
    }
    const Onde aqui = bancoApl_ ? Onde::Apl : Onde::Emp;
    int n = 0;
    // Places a button by its name, not by its action. A new generator or ZUF button must be added
    // to these tests, or it lands in the general grid. lzuf exists only in the application window,
    // and deZuf is true only there, so the pointer is never used while null.
    auto poe = [&](QPushButton* b, const QString& nome) {
        const bool gerador = nome == QLatin1String("Button32") || nome == QLatin1String("Button33") ||
                             nome == QLatin1String("Button30") || nome == QLatin1String("ButtonNcmEmpresa");
        const bool deZuf = bancoApl_ && (nome == QLatin1String("Button31") || nome == QLatin1String("Button16"));
        if (gerador)
            lgens->addWidget(b);
        else if (deZuf)
            lzuf->addWidget(b);
        else {
            // Four buttons to a row: with n = 5 the sixth goes to row 1, column 1, counted from 0.
            // Only grid buttons advance n, so those sent to the group boxes leave no gaps.
            grade->addWidget(b, n / 4, n % 4);
            ++n;
        }
    };
    for (const Operacao& o : Operacoes()) {
        if (o.onde != Onde::Ambas && o.onde != aqui) continue;
        const QString nome = QLatin1String(o.botao);
        // Names are plain ASCII, but captions contain accented letters and must be read as UTF-8.
        QPushButton* b = inicial::Botao(TabAtualizar, nome, QString::fromUtf8(o.titulo));
        poe(b, nome);
        // The name is captured by value, as the loop variable is gone by the time of the click.
        // ExecutaOperacao reports refusals and failures by throwing, so it is run inside Protege.
        connect(b, &QPushButton::clicked, this, [this, nome] { janela::Protege([this, nome] { ExecutaOperacao(nome); }); });
    }
    for (const Inerte& i : kInertes) {
        if (i.onde != aqui) continue;
        QPushButton* b = inicial::Botao(TabAtualizar, QLatin1String(i.nome), QString::fromUtf8(i.titulo));
        // No click is connected either, so ExecutaOperacao never receives these names; it would
        // refuse them, as they have no row.
        b->setEnabled(false);
        b->setToolTip(QStringLiteral("sem ação"));
        poe(b, QLatin1String(i.nome));
    }
    // Position 0 keeps what the page already had at its top. The application window then gets the
    // grid at 1, the ZUF box at 2 and the generators at 3; in the audit window the generators take
    // position 2.
    la->insertLayout(1, grade);
    int pos = 2;
    if (zuf) la->insertWidget(pos++, zuf);
    la->insertWidget(pos, gens);
}

QPushButton* TFrAjustaDbBrevanton::BotaoAtualizar(const QString& nome) const {
    // Searches only below this page, so a button of the same name elsewhere in the window is not
    // returned.
    const auto achados = TabAtualizar->findChildren<QPushButton*>(nome);
    return achados.isEmpty() ? nullptr : achados.first();
}

void TFrAjustaDbBrevanton::ExecutaOperacao(const QString& botao) {
    const Operacao* op = OperacaoDe(botao, bancoApl_);
    if (!op) throw Rotinasgerais::Erro(QStringLiteral("botão sem operação nesta janela: ") + botao);
    // Cleared before the questions, so a cancelled or refused operation leaves an empty log and
    // not the previous one's statements.
    ComandosEnviados.clear();
    fb::Database* db = nullptr;
    if (op->banco == Banco::Auditoria) {
        db = BancoAuditoria();
        // Having no audit open is an ordinary situation, answered with a message before any
        // question is asked.
        if (!db) {
            ui::dialogs().Message(QStringLiteral("nenhuma auditoria aberta: abra a auditoria antes de apagar os "
                                                 "registros do banco de dados da empresa"));
            return;
        }
    } else {
        db = &Db();
    }
    for (const QString& p : op->perguntas)
        if (!Rotinasgerais::Pergunta(p)) return;

    // Missing tables are gathered over all steps, so one message names them all. The contains test
    // keeps each name single: Button16 asks for 23 of its tables in both steps.
    QStringList faltam;
    bool estrutura = false;
    for (const Passo& p : op->passos) {
        estrutura = estrutura || MudaEstrutura(p);
        for (const QString& t : TabelasExigidas(p))
            if (!faltam.contains(t) && !fb::catalog::TableExists(*db, t)) faltam << t;
    }
    QStringList colunasFaltam;
    // Columns are tested only when their table exists; otherwise the message would list all six
    // columns instead of the missing table.
    for (const Passo& p : op->passos)
        if (p.acao == Acao::ZeraColunas && !faltam.contains(kItensEntrada))
            for (const QString& c : p.nomes)
                if (!fb::catalog::ColumnExists(*db, kItensEntrada, c)) colunasFaltam << c;
    if (!colunasFaltam.isEmpty())
        throw Rotinasgerais::Erro(QStringLiteral("a tabela ") + kItensEntrada + QStringLiteral(" não tem ") +
                                  (colunasFaltam.size() == 1 ? QStringLiteral("a coluna ") : QStringLiteral("as colunas ")) +
                                  colunasFaltam.join(QStringLiteral(", ")) + QStringLiteral(": nada foi alterado"));
    // Past this point the operation starts to act. Everything above only reads, so its messages
    // can say that nothing was changed.
    if (!faltam.isEmpty())
        throw Rotinasgerais::Erro(op->prefixoErro +
                                  (faltam.size() == 1 ? QStringLiteral("a tabela ") + faltam.first() +
                                                            QStringLiteral(" não existe neste banco de dados")
                                                      : QStringLiteral("as tabelas ") + faltam.join(QStringLiteral(", ")) +
                                                            QStringLiteral(" não existem neste banco de dados")) +
                                  QStringLiteral(": nada foi alterado"));

    // What the window's module holds pending is made permanent first, so the
    // operation's own rollback undoes only the operation.
    if (db == &Db()) {
        // Open statements are given back before the commit and before the new transaction starts,
        // since Firebird refuses to change or drop a table that is still in use.
        if (estrutura) LiberaComandosTabela();
        // Also needed for locks: rows changed but not committed by the module would make the
        // operation's own DELETE or UPDATE wait for them and then fail.
        ConfirmaTransacao();
    } else if (Tdmdbemp* m = moduloAuditoria_ ? moduloAuditoria_ : dmdbemp; m && &m->db == db) {
        // Done only if the module is connected to the very database being changed, so a different
        // audit database is not committed by accident.
        m->ConfirmaTransacao();
    }
    fb::Transaction tr(*db);
    // Set before the start, because Firebird takes the lock wait from the parameters a transaction
    // is started with.
    tr.LockTimeout = kEsperaBloqueio;
    tr.StartTransaction();
    // Declared outside the try so that the handler can still read atual. Being created after tr,
    // it is destroyed first, and its query goes before the transaction it uses.
    Execucao ex(*this, tr);
    try {
        for (const Passo& p : op->passos) ex.passo(p);
        // The engine checks what a drop leaves behind when it commits.
        ex.atual = QStringLiteral("COMMIT");
        tr.Commit();
    } catch (const std::exception& e) {
        // A failure may have ended the transaction already, and then there is nothing left to roll
        // back.
        if (tr.InTransaction()) tr.Rollback();
        ComandosEnviados.clear();
        throw Rotinasgerais::Erro(op->prefixoErro + QStringLiteral("nada foi alterado: falhou \"") + ex.atual +
                                  QStringLiteral("\": ") + consulta::TextoDoErro(e));
    }
    // Notices wait until after the commit, so no dialog stays open while the transaction holds
    // locks. After a failure they are not shown, as the handler has already thrown.
    for (const QString& a : ex.avisos) ui::dialogs().Message(a);
    if (!op->mensagem.isEmpty()) ui::dialogs().Message(op->mensagem);
}
