/*
 * Runs the XML store's connection, its single shared transaction, the write commands and the small
 * queries on top of them. Opening passes this module's database and transaction to the schema
 * builder, takes them back and then adapts the layout; a failure on the way rolls back and closes.
 * Queries borrow a pair through Par and Abre, and whoever receives the data source holds it until
 * it is given back, while methods that return a plain value release it themselves. Import calls go
 * to a context and sink that are built on first need and must be released before the connection.
 */
#include "imports/nfe/Tdmxmlfb2.h"

#include "imports/nfe/ArquivoNotaXml.h"

#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/TFrMensBrevanton2.h"
#include "common/TFrMensOutros.h"
#include "fb/Catalog.h"
#include "imports/nfe/ContextoImportacaoXml.h"
#include "imports/nfe/SinkLinhasXml.h"
#include "imports/nfe/TIbTabDllXmlNfe2.h"
#include "imports/nfe/TNfeTxt2.h"
#include "imports/nfe/TInfCmdSqlProcView2.h"
#include "db/xmlstore/VarDbImpXML2.h"
#include "common/Geralbrevanton_4.h"
#include "ui/Dialogs.h"

using consulta::ErroConsulta;
using consulta::InteiroSql;
using consulta::TextoDoErro;

// Dmxmlfb2() fills this pointer when it is null; the constructor does not register itself here. An
// instance built directly therefore stays apart unless its creator assigns it.
Tdmxmlfb2* dmxmlfb2 = nullptr;

Tdmxmlfb2& Dmxmlfb2() {
    if (!dmxmlfb2) dmxmlfb2 = new Tdmxmlfb2;
    return *dmxmlfb2;
}

namespace {

QString T(const char* nome) { return QLatin1String(nome); }

}  // namespace

// tr is a reference to the transaction db owns, so db has to be declared before tr in the class:
// members are initialised in declaration order.
Tdmxmlfb2::Tdmxmlfb2()
    : ModuloConsulta(QStringLiteral("Tdmxmlfb2"), QStringLiteral("XML"), NumeroPares), tr(db.DefaultTransaction()) {
    // The connection starts with a blank database name, so this module is tied to no file until an
    // opening supplies one.
    fb::ConnectParams p = db.params();
    p.databaseName.clear();
    db.setParams(p);
    LigaConexao(&db, &tr);
    qr_ = std::make_unique<fb::Query>(db, &tr);
    qr_->setObjectName(QStringLiteral("qr"));
    // The window pointer is tested at each call, not captured here, so an XML error window created
    // after this module is still used; until one exists the general message window takes the
    // lines.
    ExibeErroLista = [](const QString& mensagem, const QStringList& linhas) {
        if (FrXmlExibeErro2)
            FrXmlExibeErro2->MostraErroLista(mensagem, linhas);
        else
            TFrMensBrevanton2::Relata(mensagem, linhas);
    };
}

// The sink is built first because the context is constructed on a reference to it. Both are then
// kept, so every later call returns the same context with the state of the running import.
ContextoImportacaoXml& Tdmxmlfb2::Importacao() {
    if (!importacao_) {
        sink_ = std::make_unique<SinkArmazemXml>(*this);
        importacao_ = std::make_unique<ContextoImportacaoXml>(*sink_, NfeTxt2);
    }
    return *importacao_;
}

// The order matters: the context refers to the sink and goes first, then the builder lets go of db
// and tr, the private query is freed and the pool is detached, all while db still exists. Closing
// comes last, and its exceptions are swallowed because one leaving a destructor would end the
// program.
Tdmxmlfb2::~Tdmxmlfb2() {
    importacao_.reset();
    sink_.reset();
    TIbTabDllXmlNfe2& b = IbTabDllXmlNfe2();
    b.AtribuiDb(nullptr);
    b.AtribuiTr(nullptr);
    qr_.reset();
    LigaConexao(nullptr, nullptr);
    try {
        FechaBancoDeDados();
    } catch (...) {
    }
    // Only the registered instance clears the pointer. Dmxmlfb2() then builds a new module instead
    // of returning a destroyed one.
    if (dmxmlfb2 == this) dmxmlfb2 = nullptr;
}

// ================================================================ connection

bool Tdmxmlfb2::AbreBancoDeDados() {
    if (db.Connected()) return true;
    MensagemFalha.clear();
    TIbTabDllXmlNfe2& b = IbTabDllXmlNfe2();
    try {
        // The test sits inside the try so that a refusal takes the same path as any other failure:
        // MensagemFalha, the message box and a closed store.
        if (!VarDbImpXML2.Pronta())
            throw ErroConsulta(QStringLiteral("ERRO ROTINA Tdmxmlfb2::AbreBancoDeDados\n\na classe VarDbImpXML2 não está pronta"));
        b.AtribuiDb(&db);
        b.AtribuiTr(&tr);
        b.AtribuiUsuarioNome(VarDbImpXML2.Usuario);
        b.AtribuiUsuarioSenha(VarDbImpXML2.Senha);
        b.AtribuiHost(VarDbImpXML2.Servidor);
        b.AtribuiDirBancoDeDados(VarDbImpXML2.Diretorio);
        b.AtribuiNomeBancoDeDados(VarDbImpXML2.NomeArquivo);
        b.AbreOuCriaBanco();
        // The builder only borrows db and tr, and is detached before the adaptation starts. The
        // handler below repeats this for a failure that came earlier.
        b.AtribuiDb(nullptr);
        b.AtribuiTr(nullptr);
        AdaptaBancoDeDados();
    } catch (const std::exception& e) {
        b.AtribuiDb(nullptr);
        b.AtribuiTr(nullptr);
        MensagemFalha = TextoDoErro(e);
        ui::dialogs().Message(QStringLiteral("erro rotina Tdmxmlfb2::AbreBancoDeDados: ") + MensagemFalha);
        // A store that could not be brought to the current layout is not
        // handed out half-adapted: what the failing step left is undone.
        try {
            // Rollback and close have a try each, so a rollback that fails cannot keep the
            // connection from being closed.
            if (tr.InTransaction()) tr.Rollback();
        } catch (...) {
        }
        try {
            db.Close();
        } catch (...) {
        }
    }
    // The result is read from the connection itself, which serves both the good path and the one
    // through the handler.
    return db.Connected();
}

bool Tdmxmlfb2::AbreBancoSeFechado() { return db.Connected() ? true : AbreBancoDeDados(); }

void Tdmxmlfb2::ConfirmaTransacao() {
    if (tr.InTransaction()) tr.CommitRetaining();
}

void Tdmxmlfb2::FechaBancoDeDados() {
    // This stands before the connection test, so the sink discards even when the store is already
    // closed, and before the commit when it is open. The sink is null until Importacao() has been
    // called.
    if (sink_) sink_->Descarta();
    if (!db.Connected()) return;
    ConfirmaTransacao();
    // A retaining commit saves the work but leaves the transaction active, so this second, full
    // commit is what ends it before the connection closes.
    if (tr.InTransaction()) tr.Commit();
    db.Close();
}

// These three answer from VarDbImpXML2 and not from db. If the settings change while a store is
// open, they describe the new target, not the open file.
QString Tdmxmlfb2::NomeArquivoBanco() const { return VarDbImpXML2.Arquivo(); }
QString Tdmxmlfb2::PathCompletoBanco() const { return VarDbImpXML2.PathCompleto(); }
QString Tdmxmlfb2::UsuarioBanco() const { return VarDbImpXML2.Usuario; }

void Tdmxmlfb2::ObtemNomesTabelas(QStringList& lista) {
    lista = fb::catalog::TableNames(db);
    lista.sort();
}

void Tdmxmlfb2::EnviaComandoTexto(const QString& sql) {
    fb::Query& c = ibsql();
    c.Close();
    c.SQL().clear();
    c.SQL() << sql;
    try {
        c.ExecSQL();
    } catch (...) {
        c.Close();
        throw;
    }
    c.Close();
    // The commit covers the whole of tr, so work that other queries left pending on it is
    // confirmed together with this statement.
    ConfirmaTransacao();
}

void Tdmxmlfb2::EnviaComandoDb(const QStringList& lista) {
    try {
        // Line breaks, not spaces, join the lines, so the statement keeps the same lines that the
        // error report shows.
        EnviaComandoTexto(lista.join(QLatin1Char('\n')));
    } catch (const std::exception& e) {
        const QString texto = QStringLiteral("ERRO ROTINA Tdmxmlfb2::EnviaComandoDb( TStringList* ): \n") + TextoDoErro(e);
        // The test is needed because calling an empty std::function throws, which would replace
        // the real error.
        if (ExibeErroLista) ExibeErroLista(texto, lista);
        throw ErroConsulta(texto);
    }
}

// ====================================================================== pool

ui::DataSource* Tdmxmlfb2::Par(int digito) {
    ui::DataSource* ds = pool_.PegaQueryGenericoVazio();
    // digito serves only as a mark in the message, telling which kind of call ran short; Par(2)
    // ends it with "(2)". It does not choose a pair.
    if (!ds)
        throw ErroConsulta(QStringLiteral("NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(%1)").arg(digito));
    return ds;
}

ui::DataSource* Tdmxmlfb2::Abre(int digito, const QStringList& linhas) {
    ui::DataSource* ds = Par(digito);
    fb::Query* q = ds->DataSet();
    try {
        q->Close();
        q->SQL().clear();
        q->SQL() << linhas;
        q->Open();
    } catch (...) {
        // Without this, each statement that fails to open would keep one of the sixty pairs busy.
        // Par is called before the try, since with no pair there is nothing to give back.
        FechaQueryGenerico(q);
        throw;
    }
    return ds;
}

// ============================================================= small queries

// ================================================================== import

bool Tdmxmlfb2::InicializaImportaXmlNfe(const QString& diretorio, const QString& descricao) {
    return Importacao().InicializaImportaXmlNfe(diretorio, descricao);
}

ResultadoImportacaoXml Tdmxmlfb2::ImportaArquivoXml() { return Importacao().ImportaArquivoXml(); }

namespace {

int Maximo(Tdmxmlfb2& m, const QString& sql) {
    // A local query on the module's transaction takes no pool pair and also sees rows not yet
    // committed there.
    fb::Query q(m.db, &m.tr);
    q.setSql(sql);
    q.Open();
    // MAX over an empty table still returns one row, holding NULL, so the null test is what turns
    // an empty table into 0.
    const int n = q.IsEmpty() || q.Fields(0).IsNull() ? 0 : q.Fields(0).AsInteger();
    q.Close();
    return n;
}

}  // namespace

int Tdmxmlfb2::MaxCodigoNfeImportado() {
    return Maximo(*this, QStringLiteral("select MAX(CODIGONFE) from ") + T(TabXml::X001_IDE));
}
int Tdmxmlfb2::MaxCodigoProd() { return Maximo(*this, QStringLiteral("select MAX(CODIGO) from ") + T(TabXml::X111_PROD)); }
int Tdmxmlfb2::MaxCodigoProdDi() {
    return Maximo(*this, QStringLiteral("select MAX(CODIGO) from ") + T(TabXml::X112_PROD_DI));
}

// n is the last code taken, not the next: after 41, a step of one yields 42. A value below the
// highest stored code would make the generator repeat existing keys.
void Tdmxmlfb2::AcertaGeneratorProd(int n) {
    EnviaComandoTexto(QStringLiteral("SET GENERATOR ") + Rotinasfirebird::NomeGenerator(T(TabXml::X111_PROD)) +
                      QStringLiteral(" to ") + QString::number(n));
}

void Tdmxmlfb2::AcertaGeneratorProdDi(int n) {
    EnviaComandoTexto(QStringLiteral("SET GENERATOR ") + Rotinasfirebird::NomeGenerator(T(TabXml::X112_PROD_DI)) +
                      QStringLiteral(" to ") + QString::number(n));
}

ui::DataSource* Tdmxmlfb2::AbreXmlImpComIdNulo() {
    try {
        return Abre(2, {QStringLiteral("SELECT"), QStringLiteral("A.PATHARQ,"), QStringLiteral("A.NOMEARQ,"),
                        QStringLiteral("A.INFNFE_ID ID "), QStringLiteral("FROM ") + T(TabXml::X000_ARQXML) + QStringLiteral(" A"),
                        QStringLiteral("WHERE ( A.INFNFE_ID IS NULL ) OR ( TRIM( A.INFNFE_ID ) = '' )")});
    } catch (const ErroConsulta&) {
        // An ErroConsulta, such as the pool shortage raised by Par, passes with its text
        // unchanged; other failures gain the prefix below.
        throw;
    } catch (const std::exception& e) {
        throw ErroConsulta(QStringLiteral("ERRO dmarqDllXml2::AbreXmlImpComIdNulo\n") + consulta::TextoDoErro(e));
    }
}

ui::DataSource* Tdmxmlfb2::CsImportacoes() {
    // A batch without its end mark either still runs (its held transaction
    // keeps its row locked) or was cut; one that ended before its last file
    // says so.
    QStringList emAndamento;
    // With batches 7 and 9 running, the CASE gets "WHEN I.CODIGO IN (7,9)". With none it gets
    // "WHEN 1 = 0", because an empty IN list is not valid SQL, and batches without an end mark
    // fall to the ELSE.
    for (const qint64 codigo : LotesXmlEmAndamento(db)) emAndamento << QString::number(codigo);
    return Abre(2, {QStringLiteral("select I.CODIGO, I.DESCRICAO, I.DIRETORIO, I.DATA, I.HORA, I.CONTROLE, I.FIM,"),
                    QStringLiteral("CASE WHEN I.INTERROMPIDA = 1 THEN 'INTERROMPIDA'"),
                    QStringLiteral("  WHEN I.FIM IS NOT NULL THEN 'CONCLUIDA'"),
                    emAndamento.isEmpty() ? QStringLiteral("  WHEN 1 = 0")
                                          : QStringLiteral("  WHEN I.CODIGO IN (") + emAndamento.join(QLatin1Char(',')) +
                                                QLatin1Char(')'),
                    QStringLiteral("  THEN 'EM ANDAMENTO' ELSE 'INTERROMPIDA' END SITUACAO"),
                    QStringLiteral("from ") + T(TabXml::X000_0_IMPXML) + QStringLiteral(" I")});
}

ui::DataSource* Tdmxmlfb2::CsNotasDaImportacao(const QString& codigoImportacao, const QString& ordem) {
    QStringList l{QStringLiteral("select"), QStringLiteral("*"), QStringLiteral("from ") + T(TabXml::VIEW_TABNOTAS)};
    if (!codigoImportacao.isEmpty()) l << QStringLiteral(" where CODIMPORTACAO = ") + InteiroSql(codigoImportacao);
    // The order is inserted as written, so it must name columns of the view: code 12 with order
    // DEMI gives "where CODIMPORTACAO = 12 ORDER BY DEMI".
    l << (ordem.isEmpty() ? QStringLiteral("ORDER BY CODIGONFE") : QStringLiteral("ORDER BY ") + ordem);
    return Abre(2, l);
}

ui::DataSource* Tdmxmlfb2::AbreTabelaDaNotaOrdenada(const QString& codigoNfe, const QString& ordem) {
    QStringList l{QStringLiteral("SELECT * FROM ") + T(TabXml::X111_PROD),
                  QStringLiteral("where CODIGONFE = ") + InteiroSql(codigoNfe)};
    // Here an empty order adds no clause at all, so the items then come in no guaranteed sequence.
    if (!ordem.isEmpty()) l << QStringLiteral("order by ") + ordem;
    return Abre(1, l);
}

QString Tdmxmlfb2::PathArqXmlPeloCodigo(const QString& codigoNfe) {
    ui::DataSource* ds = Abre(1, {QStringLiteral("SELECT PATHARQ,NOMEARQ,INFNFE_ID FROM ") + T(TabXml::X000_ARQXML) +
                                  QStringLiteral(" WHERE CODIGONFE = ") + InteiroSql(codigoNfe)});
    fb::Query* q = ds->DataSet();
    QString caminho;
    q->First();
    if (!q->Eof())
        caminho = LocalizaArquivoNotaXml(q->FieldByName(QStringLiteral("PATHARQ")).AsString(),
                                         q->FieldByName(QStringLiteral("NOMEARQ")).AsString(),
                                         q->FieldByName(QStringLiteral("INFNFE_ID")).AsString())
                      .Caminho();
    // The pair is returned only after the path has been built, since its fields cannot be read
    // once the query is closed.
    FechaQueryGenerico(ds);
    return caminho;
}

ui::DataSource* Tdmxmlfb2::CsSelContribPer(const QString& cnpjCpf) {
    QStringList l;
    LinhasPeriodos(l, cnpjCpf);
    return Abre(2, l);
}

ui::DataSource* Tdmxmlfb2::CsItensDaNotaVazia(const QString& codigoNfe, const QString&) {
    return Abre(1, {QStringLiteral("SELECT * FROM ") + T(TabXml::X301_ICMSTOT),
                    QStringLiteral("WHERE CODIGONFE = ") + InteiroSql(codigoNfe)});
}

bool Tdmxmlfb2::ExisteViewNoBanco(const QString& nome) {
    // This system table has a row for each relation a view draws on, so DISTINCT reduces a view
    // over two tables to one row. Finding any row is enough.
    ui::DataSource* ds = Abre(1, {QStringLiteral("SELECT DISTINCT RDB$VIEW_NAME FROM RDB$VIEW_RELATIONS"),
                                  QStringLiteral("WHERE RDB$VIEW_NAME = ") + Rotinasgerais::TrataStringFirebird(nome)});
    fb::Query* q = ds->DataSet();
    q->First();
    const bool existe = !q->Eof();
    FechaQueryGenerico(ds);
    return existe;
}
