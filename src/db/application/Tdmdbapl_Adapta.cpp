// Adaptation of an application database made by an older build to the
// current layout: one fixed list of steps, each guarded by a test of the
// catalogue, so that the whole list runs on every open and a current database
// is left untouched.
//
// Every step is one unit. A column that must end NOT NULL is added nullable,
// filled and only then declared NOT NULL, each stage committed and each found
// again by its own test, so a step that was cut short is taken up where it
// stopped at the next open. A table or column is dropped only after its rows
// were copied into a table of their own (ANT_<table>), and the offices of the
// old layout keep their rows: they receive the key column in place. The
// mechanics of the units are shared with the audit database's adaptation
// (db/schema/Adaptacao).

#include "db/application/Tdmdbapl.h"

#include "db/application/Criaviewsbrevanton.h"
#include "db/application/TIbTabFiscalApl.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "db/schema/Adaptacao.h"
#include "fb/Error.h"

#include <QRegularExpression>

#include <exception>
#include <iterator>

namespace {

using namespace Rotinasfirebird;

enum class Acao {
    Adiciona,          // add a column (with its move, its fill, NOT NULL, key)
    DescartaColuna,    // drop a column, the table copied first when the column holds values
    DescartaObjetos,   // drop tables with their generator and key procedure
    DescartaTabela,    // drop a table, its generator and procedure left
    CriaDominio,       // CODIGO_TALPO
    NumLinha,          // NUMLINHA on the ZUF register tables
    GeneratorTabela,   // GEN_<table> with PROC_GEN_<table>
    GeneratorNome,     // a generator by its own name
    ProcedureNome,     // the key procedure of a generator named by itself
    Alarga,            // widen a VARCHAR
    Commit,
    ViewReuneNcm,      // the view REUNE_NCM where it is missing
};

// How the rows of a table get a value in a column that has just been added.
enum class Preenche {
    Nada,
    Valor,     // a constant (or an expression over the row) where the column is NULL
    Chave,     // the next keys of the table's generator, where the column is NULL
};

struct Passo {
    int numero;
    Acao acao;
    const char* tabela;
    const char* coluna = nullptr;
    const char* tipo = nullptr;  // as sent, without NOT NULL
    int posicao = 0;             // 0: no move
    bool notNull = false;
    Preenche preenche = Preenche::Nada;
    const char* valor = nullptr;  // the fill's expression (Preenche::Valor)
    bool chavePrimaria = false;   // the column becomes the table's primary key when it has none
    int largura = 0;              // Alarga
    bool preencheSoAoAdicionar = false;  // fill only in the run that adds the column
};

// Tables of an older layout whose rows the ZUF import now writes to
// I00_AUTO_CADCTRL .. I16_AUTO_AUDITOR.
const char* const kListaA[] = {
    "ZUF_AUTO_CADCTRL",  "ZUF_AUTO_PARCETO",       "ZUF_AUTO_FASE",       "ZUF_AUTO_FLUXO",
    "ZUF_AUTO_HIST",     "ZUF_AUTO_DEB",           "ZUF_AUTO_OCORRENCIA", "ZUF_AUTO_PARCETO_OCORR",
    "ZUF_AUTO_SUSP_EXEG", "ZUF_AUTO_NATUR_PGTO",   "ZUF_AUTO_ORIG_PGTO",  "ZUF_AUTO_PGTO",
    "ZUF_PARCETO",       "ZUF_AUTO_PARCETO_PGTO", "ZUF_AUTO_PARCETO_PARC", "ZUF_AUTO_SITUACAO",
    "ZUF_AUTO_AUDITOR",
};

const char* const kListaB[] = {
    "ZUF_XX999_NAOIMP",     "ZUF_AIDF",             "ZUF_AIDF_DOC",          "ZUF_AIDF_DOC_HIST",
    "ZUF_AIDF_HIST",        "ZUF_ARREC_CONTRIB_PGM", "ZUF_ARR_P_INSP_SUBSEG", "ZUF00_CADIMPORTA",
    "ZUF01_ID_ARQ_ZUF",     "ZUF_CONTADOR",         "ZUF_CONTADOR_EMP",      "ZUF_CONTRIB_GR_REC",
    "ZUF_CONTRIB_INSCRITO", "ZUF_CONTRIB_REC",      "ZUF_DAE",               "ZUF_DAE_HISTORICO",
    "ZUF_ECF_ATEST_INTERV", "ZUF_ECF_CLASSE_EQUIP", "ZUF_ECF_CONTRIB_EQUIP", "ZUF_ECF_EQUIP",
    "ZUF_ECF_MARCA_EQUIP",  "ZUF_ECF_MODELO_EQUIP", "ZUF_ECF_VER_TIPO_EQUIP", "ZUF_EDITALCONTRIB",
    "ZUF_ICMS_ANTECIP",     "ZUF_ICMS_NORMAL",      "ZUF_RESPONSAVEL",       "ZUF_RESP_OUTRASEMP",
    "ZUF000_AUTOSINFRACAO", "ZUF100_SERVIDORES",    "I00_AUTO_CADCTRL",      "I01_AUTO_PARCETO",
    "I02_AUTO_FASE",        "I03_AUTO_FLUXO",       "I04_AUTO_HIST",         "I05_AUTO_DEB",
    "I06_AUTO_OCORRENCIA",  "I07_AUTO_PARCETO_OCORR", "I08_AUTO_SUSP_EXEG",  "I09_AUTO_NATUR_PGTO",
    "I10_AUTO_ORIG_PGTO",   "I11_AUTO_PGTO",        "I12_PARCETO",           "I13_AUTO_PARCETO_PGTO",
    "I14_AUTO_PARCETO_PARC", "I15_AUTO_SITUACAO",   "I16_AUTO_AUDITOR",      "I17_RECURSO_AI_DISTRIB",
};

static_assert(std::size(kListaA) == 17);
static_assert(std::size(kListaB) == 48);

const char* const kListaPasso43[] = {"AA030_ACOESFISCAIS", "AA0360_INTIMA_CAD", "AA0361_INT_CAD_ITENS",
                                     "AA0362_INT_ITENS_ARREC"};

Passo Add(int n, const char* t, const char* c, const char* tipo, int pos = 0) {
    Passo p{n, Acao::Adiciona, t};
    p.coluna = c;
    p.tipo = tipo;
    p.posicao = pos;
    return p;
}
// A NOT NULL column: added nullable, filled with `valor` where NULL, then NOT NULL.
Passo AddNN(int n, const char* t, const char* c, const char* tipo, int pos, const char* valor) {
    Passo p = Add(n, t, c, tipo, pos);
    p.notNull = true;
    p.preenche = Preenche::Valor;
    p.valor = valor;
    return p;
}
// The key column CODIGO of a table that had none: keys from the table's generator.
Passo AddChave(int n, const char* t) {
    Passo p = Add(n, t, "CODIGO", "INTEGER", 1);
    p.notNull = true;
    p.preenche = Preenche::Chave;
    p.chavePrimaria = true;
    return p;
}
Passo Simples(int n, Acao a, const char* t = nullptr, const char* c = nullptr) {
    Passo p{n, a, t};
    p.coluna = c;
    return p;
}
Passo Alarga(int n, const char* t, const char* c, int largura) {
    Passo p = Simples(n, Acao::Alarga, t, c);
    p.largura = largura;
    return p;
}

const std::vector<Passo>& Passos() {
    static const std::vector<Passo> passos = [] {
        std::vector<Passo> v;
        v.push_back(Add(1, "AA0141MVA_GR", "NORDEM", "INTEGER", 3));
        v.push_back(Add(2, "AA0142MVA_SUBGR", "NORDEM", "INTEGER", 3));
        v.push_back(Add(3, "AA0143MVA_ITENS", "NORDEM", "INTEGER", 3));
        v.push_back(Simples(4, Acao::DescartaObjetos));
        v.push_back(Simples(5, Acao::CriaDominio));
        v.push_back(Simples(6, Acao::NumLinha));
        v.push_back(Simples(7, Acao::DescartaColuna, "AA0123NCM_SUBPOSIC_6", "COD_POSICAO"));
        v.push_back(Add(8, "AA0150MVA_SUBIT_REUSO", "COM_ALIQ_INTERNA", "CAMPOALIQUOTA", 6));
        v.push_back(AddNN(9, "AA0123NCM_SUBPOSIC_6", "COD_SUBPOSIC_5", "INTEGER", 2, "0"));
        v.push_back(Simples(10, Acao::DescartaColuna, "AA0124NCM_ITENS", "COD_SUBPOSICAO"));
        v.push_back(Add(11, "AA0124NCM_ITENS", "COD_SUBPOSIC_6", "INTEGER", 2));
        v.push_back(Add(12, "AA002_CADUSUARIOS", "CADASTRO", "INTEGER", 10));
        v.push_back(AddChave(13, "AA000_CADCONTRIB"));
        v.push_back(Add(14, "AA0121NCM_CAPITULOS", "COD_NCM", "VARCHAR( 16 )", 3));
        v.push_back(Add(15, "AA0122NCM_POSICOES", "COD_NCM", "VARCHAR( 16 )", 3));
        v.push_back(Add(16, "AA0123NCM_SUBPOSICOES", "COD_NCM", "VARCHAR( 16 )", 3));
        v.push_back(Add(17, "AA0124NCM_ITENS", "COD_NCM", "VARCHAR( 16 )", 3));
        v.push_back(Add(18, "AA0125NCM_SUBITENS", "COD_NCM", "VARCHAR( 16 )", 3));
        v.push_back(Add(19, "OS_CONTRIB_INSCRITO_1", "NOME_FANTASIA", "VARCHAR( 200 )", 18));
        v.push_back(Add(20, "AA0360_ACOESFISCAIS", "SITUACAO_DTE", "CHAR(1)", 5));
        v.push_back(Add(21, "AA0364_ACOESFIS_AI_NF", "TOT_PRINCIPAL", "CAMPOVALOR", 7));
        v.push_back(Add(22, "AA0140MVA_VIGENCIA", "NORDEM", "INTEGER", 2));
        // Page orientation of a divider: 2 (vertical) for the rows made before it existed.
        v.push_back(AddNN(23, "AA_021DIV_ANEXOS", "TIPO_PAGINA", "INTEGER", 4, "2"));
        v.push_back(Add(24, "AA002_CADUSUARIOS", "FOTO_ASSINA", "BLOB SUB_TYPE 0", 3));
        v.push_back(Add(25, "AA002_CADUSUARIOS", "PATH_ASSINA", "VARCHAR(2000)", 4));
        v.push_back(Add(26, "AA002_CADUSUARIOS", "LARGURA_ASSINA", "INTEGER", 5));
        v.push_back(Add(27, "AA002_CADUSUARIOS", "ALTURA_ASSINA", "INTEGER", 6));
        v.push_back(Add(28, "AA002_CADUSUARIOS", "POS_TOPO_ASSINA", "INTEGER", 7));
        v.push_back(Add(29, "AA002_CADUSUARIOS", "POS_ESQ_ASSINA", "INTEGER", 8));
        v.push_back(Add(30, "AA002_CADUSUARIOS", "STRETCH_ASSINA", "INTEGER", 9));
        v.push_back(AddNN(31, "AA000_CADCONTRIB", "ANTCOD_EMP", "BIGINT", 2, "0"));
        v.push_back(AddNN(32, "AA000_CADCONTRIB", "ANTCOD_ESTAB", "BIGINT", 3, "0"));
        v.push_back(Add(33, "AA001_CADORGAOS", "CIDADE", "VARCHAR(200)", 10));
        v.push_back(Add(34, "AA001_CADORGAOS", "UF", "VARCHAR(2)", 11));
        v.push_back(Add(35, "AA001_CADORGAOS", "TITULAR_FUNCAO", "VARCHAR(200)", 7));
        v.push_back(Add(36, "AA001_CADORGAOS", "TITULAR_NOME", "VARCHAR(200)", 7));
        // A requisition's batch is 1 when its row is made.
        v.push_back(AddNN(37, "AA0396_ESTAB_REQ_ENT", "LOTE", "INTEGER", 3, "1"));
        v.push_back(AddNN(38, "AA0397_ESTAB_REQ_SAI", "LOTE", "INTEGER", 3, "1"));
        v.push_back(Add(39, "AA0365_AI_NF_ITENS", "NOVOVALOR_DEBITO", "CAMPOVALOR", 7));
        v.push_back(Add(40, "VIST_PARECERES_PADRAO", "DESCRICAO", "VARCHAR( 500 )", 2));
        v.push_back(Add(41, "VIST_PROC_CAD2", "N_ORDEM", "INTEGER", 14));
        v.push_back(Add(42, "AA_INTIMA_CAD11_ITENS", "ORDEM", "INTEGER", 5));
        v.push_back(Simples(43, Acao::DescartaObjetos));
        v.push_back(Simples(44, Acao::GeneratorTabela, "AA000_CADCONTRIB"));
        v.push_back(Simples(45, Acao::GeneratorNome, "N_ORDEM_VIST_PROC"));
        v.push_back(Simples(46, Acao::ProcedureNome, "N_ORDEM_VIST_PROC"));
        v.push_back(AddNN(47, "VIST_PROC_CAD2", "COD_SITUACAO", "INTEGER", 8, "0"));
        v.push_back(AddNN(48, "VIST_PROC_CADPADRAO", "COD_SITUACAO", "INTEGER", 7, "0"));
        // The offices of the old layout (no CODIGO) keep their rows and get their keys.
        v.push_back(AddChave(49, "AA001_CADORGAOS"));
        v.push_back(AddNN(50, "AA001_CADORGAOS", "REPART_INTIMA", "VARCHAR( 300 )", 0, "COALESCE(MURZA, '')"));
        v.push_back(Alarga(51, "AA_INTIMA_DOC01_GRUPO", "DESCRICAO", 100));
        v.push_back(Alarga(52, "AA_INTIMA_DOC02_SUBGR", "DESCRICAO", 100));
        v.push_back(Alarga(53, "AA_INTIMA_CAD10_CAD", "ENDERECO", 300));
        {
            Passo p = Add(54, "VIST_PROC_PARECERES", "PARECER_CODTITULO", "INTEGER");
            p.preenche = Preenche::Valor;
            p.valor = "1";
            p.preencheSoAoAdicionar = true;
            v.push_back(p);
        }
        v.push_back(Add(55, "AA000_CADCONTRIB", "END_CODIGO", "VARCHAR(20)"));
        v.push_back(Add(56, "AA000_CADCONTRIB", "DDD", "VARCHAR(200)"));
        v.push_back(Add(57, "AA000_CADCONTRIB", "FONES", "VARCHAR(200)"));
        v.push_back(Add(58, "AA000_CADCONTRIB", "END_COMPLEM", "VARCHAR(200)", 9));
        v.push_back(Add(59, "AA000_CADCONTRIB", "NOME_FANTASIA", "VARCHAR(200)", 3));
        v.push_back(Add(60, "AA000_CADCONTRIB", "EMAIL", "VARCHAR(200)"));
        v.push_back(Add(61, "AA000_CADCONTRIB", "ATIVIDADE_DESCR", "VARCHAR(1000)"));
        v.push_back(Add(62, "AA_INTIMA_DOC03_ITEM", "DESCRICAO", "VARCHAR(300)"));
        v.push_back(Add(63, "AA_INTIMA_CAD11_ITENS", "COMPLEMENTO", "VARCHAR(300)", 3));
        v.push_back(Add(64, "VIST_PROC_CAD2", "CONTROLE", "INTEGER"));
        v.push_back(Simples(65, Acao::DescartaTabela, "ZZ_PRODS"));
        v.push_back(Simples(66, Acao::DescartaTabela, "ZZ_NOTAS"));
        v.push_back(Simples(67, Acao::Commit));
        // The NCM levels side by side, which the NCM pickers read: made here
        // once the levels have the columns it names.
        v.push_back(Simples(68, Acao::ViewReuneNcm));
        return v;
    }();
    return passos;
}

QString S(const char* c) { return QString::fromLatin1(c); }

adaptacao::Alvo AlvoDe(Tdmdbapl& m) { return {m.db, m.tr, m.ibsql, m.qr}; }

void DescartaComObjetos(Tdmdbapl& m, const QString& tabela) {
    if (!ExisteTabela(m.ibsql, tabela)) return;
    adaptacao::Alvo a = AlvoDe(m);
    adaptacao::CopiaAntesDeDescartar(a, tabela);
    try {
        m.tr.EnsureStarted();
        ApagaObjetoDb(m.ibsql, tabela);
        m.CommitRetaining();
    } catch (...) {
        try {
            if (m.tr.InTransaction()) m.tr.RollbackRetaining();
        } catch (...) {
        }
        throw;
    }
}

void PassoAdiciona(Tdmdbapl& m, const Passo& p) {
    adaptacao::Coluna c;
    c.tabela = S(p.tabela);
    c.coluna = S(p.coluna);
    c.tipo = S(p.tipo);
    c.posicao = p.posicao;
    c.notNull = p.notNull;
    c.preenche = p.preenche == Preenche::Valor   ? adaptacao::Preenche::Valor
                 : p.preenche == Preenche::Chave ? adaptacao::Preenche::Chave
                                                 : adaptacao::Preenche::Nada;
    if (p.valor) c.valor = S(p.valor);
    c.chavePrimaria = p.chavePrimaria;
    c.preencheSoAoAdicionar = p.preencheSoAoAdicionar;
    adaptacao::Alvo a = AlvoDe(m);
    adaptacao::CompletaColuna(a, c);
}

void PassoDescartaColuna(Tdmdbapl& m, const Passo& p) {
    adaptacao::Alvo a = AlvoDe(m);
    adaptacao::DescartaColuna(a, S(p.tabela), S(p.coluna));
}

void PassoAlarga(Tdmdbapl& m, const Passo& p) {
    const QString t = S(p.tabela);
    const QString c = S(p.coluna);
    if (!AbreEstruturaTabela(m.qr, t, c)) return;
    const int tamanho = m.qr.FieldByName(QStringLiteral("RDB$FIELD_LENGTH")).AsInteger();
    m.qr.Close();
    adaptacao::Alvo a = AlvoDe(m);
    if (tamanho < p.largura)
        adaptacao::ExecutaUnidade(a, {QStringLiteral("ALTER TABLE ") + t + QStringLiteral(" ALTER ") + c +
                                          QStringLiteral(" TYPE VARCHAR(") + QString::number(p.largura) + QStringLiteral(")")});
}

QString MensagemDe(const std::exception& e) {
    if (const auto* f = dynamic_cast<const fb::Error*>(&e)) return f->message();
    if (const auto* r = dynamic_cast<const Rotinasgerais::Erro*>(&e)) return r->message();
    return QString::fromUtf8(e.what());
}

}  // namespace

void Tdmdbapl::AdaptaBancoDeDados() {
    for (const Passo& p : Passos()) {
        switch (p.acao) {
            case Acao::Adiciona: PassoAdiciona(*this, p); break;
            case Acao::DescartaColuna: PassoDescartaColuna(*this, p); break;
            case Acao::DescartaObjetos:
                if (p.numero == 4)
                    for (const char* t : kListaA) DescartaComObjetos(*this, S(t));
                else
                    for (const char* t : kListaPasso43) DescartaComObjetos(*this, S(t));
                break;
            case Acao::DescartaTabela:
                if (ExisteTabela(ibsql, S(p.tabela))) {
                    adaptacao::Alvo a = AlvoDe(*this);
                    adaptacao::CopiaAntesDeDescartar(a, S(p.tabela));
                    EnviaComando(QStringLiteral("DROP TABLE ") + S(p.tabela));
                }
                break;
            case Acao::CriaDominio:
                if (!ExisteDomain(ibsql, QStringLiteral("CODIGO_TALPO")))
                    EnviaComando(QStringLiteral("CREATE DOMAIN CODIGO_TALPO AS CHAR( 20 );"));
                break;
            case Acao::NumLinha: TabZufAcrescCpoNumLinha(); break;
            case Acao::GeneratorTabela:
                if (!ExisteGenerator(ibsql, NomeGenerator(S(p.tabela)))) CriaGenerator_Procedure2(ibsql, S(p.tabela));
                break;
            case Acao::GeneratorNome:
                if (!ExisteGenerator(ibsql, S(p.tabela))) CriaGenerator(ibsql, S(p.tabela));
                break;
            case Acao::ProcedureNome:
                if (!ExisteProcedure(ibsql, NomeProcedure(S(p.tabela)))) CriaProcedureGenerator(ibsql, S(p.tabela));
                break;
            case Acao::Alarga: PassoAlarga(*this, p); break;
            case Acao::Commit: CommitRetaining(); break;
            case Acao::ViewReuneNcm:
                if (!ExisteView(ibsql, QStringLiteral("REUNE_NCM"))) {
                    // Nothing else needs the view to open the database: a
                    // refusal is reported and the open goes on without it.
                    try {
                        adaptacao::Alvo a = AlvoDe(*this);
                        adaptacao::ExecutaUnidade(a, {LinhasViewReuneNcm().join(QLatin1Char('\n'))});
                    } catch (const std::exception& e) {
                        if (RelataErro)
                            RelataErro(QStringLiteral("erro rotina Tdmdbapl::AdaptaBancoDeDados: view REUNE_NCM não "
                                                      "criada: ") +
                                       MensagemDe(e));
                    }
                }
                break;
        }
    }
    // State registrations of 12 and 14 digits (every registration of some
    // states) in the columns that held only up to 10.
    adaptacao::Alvo a = AlvoDe(*this);
    for (const QString& recusa : adaptacao::AlargaInscricoes(a))
        if (RelataErro) RelataErro(QStringLiteral("erro rotina Tdmdbapl::AdaptaBancoDeDados: ") + recusa);
    // What identifies an imported file becomes a unique key where the rows
    // stored allow it; repeated rows are named and kept.
    for (const QString& recusa : adaptacao::CriaChavesDasImportacoes(a))
        if (RelataErro) RelataErro(QStringLiteral("erro rotina Tdmdbapl::AdaptaBancoDeDados: ") + recusa);
    // A column the steps above added (the NCM levels' code digits) gets the
    // index the listings need on it now, not at the next opening.
    CommitRetaining();
    TIbTabFiscalApl& b = IbTabFiscalApl();
    if (!b.LigadoA(db)) {
        b.AtribuiDb(&db);
        b.AtribuiTr(&tr);
    }
    b.VerificaIndices();
    CommitRetaining();
}

void Tdmdbapl::TabZufAcrescCpoNumLinha() {
    for (const char* t : kListaB) {
        const QString tabela = S(t);
        try {
            TabZufAcrescCpoNumLin_2(tabela);
        } catch (const std::exception& e) {
            const QString texto = QStringLiteral("erro rotina Tdmdbapl::TabZufAcrescCpoNumLinha:") + MensagemDe(e) +
                                  QStringLiteral("\ntabela: ") + tabela + QStringLiteral("\ncampo: NUMLINHA");
            if (RelataErro) RelataErro(texto);
            throw Rotinasgerais::Erro(texto);
        }
    }
}

void Tdmdbapl::TabZufAcrescCpoNumLin_2(const QString& tabela) {
    try {
        // The name goes into the statement: only a plain table name of the catalogue.
        static const QRegularExpression nomeSimples(QStringLiteral("^[A-Z][A-Z0-9_$]{0,30}$"));
        if (!nomeSimples.match(tabela).hasMatch() || !ExisteTabela(ibsql, tabela))
            throw Rotinasgerais::Erro(QStringLiteral("tabela não encontrada no banco de dados"));
        if (!ExisteCampo(qr, tabela, QStringLiteral("NUMLINHA")))
            EnviaComando(QStringLiteral("ALTER TABLE ") + tabela + QStringLiteral(" ADD NUMLINHA INTEGER"));
    } catch (const std::exception& e) {
        const QString texto = QStringLiteral("erro rotina Tdmdbapl::TabZufAcrescCpoNumLin_2:") + MensagemDe(e) +
                              QStringLiteral("\ntabela: ") + tabela + QStringLiteral("\ncampo: NUMLINHA");
        if (RelataErro) RelataErro(texto);
        throw Rotinasgerais::Erro(texto);
    }
}
