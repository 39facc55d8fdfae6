#include "tools/structure/tooldb/TdmdbPranchelo.h"

#include "common/Geralbrevanton_4.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasConsulta.h"
#include "common/TFrMensBrevanton2.h"
#include "common/UnidadeTrabalho.h"
#include "tools/structure/shell/IniArquivos.h"
#include "tools/structure/tooldb/TIbTabPranchelo.h"
#include "ui/Dialogs.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace pranchelo {

TdmdbPranchelo* dmdbPranchelo = nullptr;

namespace {
const QString kPrefixoGr = QStringLiteral("erro rotina dmarquivosapl::PreservaVariaveis_Gr:");
const QString kPrefixoItens = QStringLiteral("erro rotina dmarquivosapl::PreservaVariaveis_Itens:");
const QString kPrefixoSubord = QStringLiteral("ERRO TdmdbPranchelo::A_01VARIAVEIS_GR_TemRegSubord\n");
}  // namespace

TdmdbPranchelo::TdmdbPranchelo()
    : consulta::ModuloConsulta(QStringLiteral("TdmdbPranchelo"), QStringLiteral("da ferramenta"), TamanhoPool) {
    LigaConexao(&db, &tr);
    MostraErro = [](const QString& texto) { ui::ShowMessage(texto); };
    EncerraAplicacao = [] {
        // Ends the program once control is back in its message loop.
        if (auto* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    };
}

TdmdbPranchelo::~TdmdbPranchelo() {
    // The builder's and the pool's queries go before the connection they run
    // on.
    IbTabPranchelo().AtribuiDb(nullptr);
    IbTabPranchelo().AtribuiTr(nullptr);
    LigaConexao(nullptr, nullptr);
}

QString TdmdbPranchelo::Usuario() const { return QStringLiteral("SYSDBA"); }

QString TdmdbPranchelo::Senha() const { return SenhaAdministrador(); }

QString TdmdbPranchelo::NomeArquivoBancoDeDados() const { return QStringLiteral("DB_PRANCHELO.GDB"); }

QString TdmdbPranchelo::PastaBancoDeDados() const {
    return MontaCaminho(Rotinasgerais::DiretorioAplicacao(), QStringLiteral("DADOS_PRANCHELO"));
}

QString TdmdbPranchelo::CaminhoBancoDeDados() const {
    return MontaCaminho(PastaBancoDeDados(), NomeArquivoBancoDeDados());
}

bool TdmdbPranchelo::AbreBancoDeDados() {
    try {
        host_ = QStringLiteral("LOCALHOST");
        TIbTabPranchelo& b = IbTabPranchelo();
        b.AtribuiDb(&db);
        b.AtribuiTr(&tr);
        b.AtribuiUsuarioNome(Usuario());
        b.AtribuiUsuarioSenha(Senha());
        b.AtribuiHost(Servidor());
        b.AtribuiNomeBancoDeDados(NomeArquivoBancoDeDados());
        b.AtribuiDirBancoDeDados(PastaBancoDeDados());
        b.AbreBancoDeDados();
        return true;
    } catch (const std::exception& e) {
        if (MostraErro)
            MostraErro(QStringLiteral("ERRO ROTINA TdmdbPranchelo::AbreBancoDeDados: \n") + consulta::TextoDoErro(e));
    } catch (...) {
        if (MostraErro) MostraErro(QStringLiteral("ERRO ROTINA TdmdbPranchelo::AbreBancoDeDados: \n"));
    }
    if (EncerraAplicacao) EncerraAplicacao();
    return false;
}

ui::DataSource* TdmdbPranchelo::CsVariavPreserv_Gr(const QString& ordem) {
    return Consulta(
        consulta::OperacaoM(kPrefixoGr),
        [](QStringList& l) {
            l << QStringLiteral("SELECT ") << QStringLiteral("A.CODIGO,") << QStringLiteral("A.DESCRICAO")
              << QStringLiteral("FROM A_01VARIAVEIS_GR A");
        },
        ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

ui::DataSource* TdmdbPranchelo::CsVariavPreserv_Itens(const QString& grupo, const QString& ordem) {
    return Consulta(
        consulta::OperacaoM(kPrefixoItens),
        [&grupo](QStringList& l) {
            l << QStringLiteral("SELECT ") << QStringLiteral("*") << QStringLiteral("FROM A_02VARIAVEIS_ITENS")
              << QStringLiteral("WHERE COD_GR = ") + consulta::InteiroSql(grupo);
        },
        ordem, QStringLiteral("ORDER BY CODIGO"));
}

bool TdmdbPranchelo::A_01VARIAVEIS_GR_TemRegSubord(const QString& grupo) {
    return Existe(consulta::OperacaoM(kPrefixoSubord), [&grupo](QStringList& l) {
        l << QStringLiteral("SELECT CODIGO FROM A_02VARIAVEIS_ITENS")
          << QStringLiteral("WHERE COD_GR = ") + consulta::InteiroSql(grupo);
    });
}

int TdmdbPranchelo::ProximoCodigo(const QString& tabela) { return Rotinasfirebird::ProximoCodigo(proc(), tabela); }

void TdmdbPranchelo::CommitRetaining() {
    if (tr.InTransaction()) tr.CommitRetaining();
}

void TdmdbPranchelo::EnviaComando(const QString& texto) {
    fb::Query& q = ibsql();
    q.Close();
    q.SQL().clear();
    q.SQL() << texto;
    q.ExecSQL();
    if (!consulta::UnidadeEmCurso(*this)) CommitRetaining();
    q.Close();
}

void TdmdbPranchelo::EnviaComandoDb(const QStringList& lista) {
    fb::Query& q = ibsql();
    try {
        q.Close();
        q.SQL().clear();
        q.SQL() << lista.join(QLatin1Char('\n'));
        q.ExecSQL();
        if (!consulta::UnidadeEmCurso(*this)) CommitRetaining();
        q.Close();
    } catch (const std::exception& e) {
        q.Close();
        const QString texto = QStringLiteral("ERRO ROTINA Tdmdbapl::EnviaComandoDb: ") + consulta::TextoDoErro(e);
        TFrMensBrevanton2::Relata(texto, lista);
        throw consulta::ErroConsulta(texto);
    }
}

}  // namespace pranchelo
