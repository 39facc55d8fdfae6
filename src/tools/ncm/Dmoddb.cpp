#include "tools/ncm/Dmoddb.h"

#include "common/EsperaGravacao.h"
#include "common/Geralbrevanton_4.h"
#include "common/Rotinasfirebird.h"
#include "common/ReservaImportacao.h"
#include "common/TFrAguarde.h"
#include "common/Rotinasgerais.h"
#include "tools/ncm/Classelibncm_ibtabelasapl.h"
#include "tools/ncm/ConfiguracaoZelmonte.h"
#include "tools/ncm/Libncm_geral.h"

#include <QFileInfo>

namespace zelmonte {

Tdmdb* dmdb = nullptr;

Tdmdb::Tdmdb() : ModuloConsulta(QStringLiteral("Tdmdb"), QStringLiteral("NCM"), NumeroPares), tr(db) {
    fb::ConnectParams p = db.params();
    p.databaseName = PastaBancoDeDados();
    db.setParams(p);
    LigaConexao(&db, &tr);
}

Tdmdb::~Tdmdb() {
    // The builder keeps no query on a connection that is going away.
    TLibNcm_IbTabelasApl& b = LibNcm_IbTabelasApl();
    b.AtribuiDb(nullptr);
    b.AtribuiTr(nullptr);
    LigaConexao(nullptr, nullptr);
    try {
        db.Close();
    } catch (...) {
    }
    if (dmdb == this) dmdb = nullptr;
}

QString Tdmdb::Servidor() const { return QStringLiteral("LOCALHOST"); }

QString Tdmdb::PastaBancoDeDados() const {
    return LocalizaCaminho(Rotinasgerais::DiretorioAplicacao(), QStringLiteral("dados"));
}

QString Tdmdb::NomeArquivoBancoDeDados() const { return QStringLiteral("NCM.GDB"); }

QString Tdmdb::Usuario() const { return QStringLiteral("SYSDBA"); }

QString Tdmdb::Senha() const { return SenhaDb(); }

void Tdmdb::configura(TLibNcm_IbTabelasApl& b, fb::Database& base, fb::Transaction& t) const {
    b.AtribuiDb(&base);
    b.AtribuiTr(&t);
    b.AtribuiHost(Servidor());
    b.AtribuiDirBancoDeDados(PastaBancoDeDados());
    b.AtribuiNomeBancoDeDados(NomeArquivoBancoDeDados());
    b.AtribuiUsuarioNome(Usuario());
    b.AtribuiUsuarioSenha(Senha());
}

void Tdmdb::AbreBancoDeDados() {
    TLibNcm_IbTabelasApl& b = LibNcm_IbTabelasApl();
    configura(b, db, tr);
    b.AbreBancoDeDados();
    AdaptaBancoDeDados();
}

bool Tdmdb::BancoAusente() const {
    return !QFileInfo::exists(LocalizaCaminho(PastaBancoDeDados(), NomeArquivoBancoDeDados()));
}

bool Tdmdb::ConstroiBancoQueFalta(const std::function<bool(const QString& quem)>& espera) const {
    fb::Database base(db.params());
    fb::Transaction t(base);
    TLibNcm_IbTabelasApl b;
    configura(b, base, t);
    const bool criou = b.ConstroiBancoQueFalta(espera);
    // The builder's queries go before the connection they were made on.
    b.AtribuiDb(nullptr);
    b.AtribuiTr(nullptr);
    return criou;
}

void Tdmdb::CommitRetaining() {
    if (tr.InTransaction()) tr.CommitRetaining();
}

void Tdmdb::EnviaComandoDb(const QString& sql) {
    fb::Query& q = ibsql();
    q.Close();
    q.ParamCheck = false;
    q.SQL().clear();
    q.SQL() << sql;
    q.ExecSQL();
    CommitRetaining();
    q.Close();
}

void Tdmdb::EnviaComandoDb(const QStringList& lista) {
    try {
        EnviaComandoDb(lista.join(QLatin1Char('\n')));
    } catch (const std::exception& e) {
        Falha(QStringLiteral("ERRO ROTINA Tdmarquivosapl::EnviaComandoDb: \n") + consulta::TextoDoErro(e), Trata::S,
              lista);
    }
}

std::unique_ptr<ReservaImportacao> Tdmdb::ReservaImportacaoNcm(const QString& arquivo) {
    return ReservaNcm(QStringLiteral("arquivo ") + QFileInfo(arquivo).fileName(),
                      QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não importado"));
}

std::unique_ptr<ReservaImportacao> Tdmdb::ReservaNcm(const QString& descricao, const QString& recusa, int tipo) {
    // The tool's own writes are ended first: a row of these tables edited
    // and kept under a retaining commit would make the cleanup read the
    // table through its indexes, as it does beside another writer.
    if (tr.InTransaction()) tr.Commit();
    auto reserva = std::make_unique<ReservaImportacao>(db.params(), QStringLiteral("NCM"));
    if (!reserva->Reserva(descricao, static_cast<ReservaImportacao::Tipo>(tipo)))
        throw Rotinasgerais::Erro(recusa + QStringLiteral(", nada foi gravado: ") + reserva->Motivo);
    // What an interrupted run under this hold left (an NCM import, a batch's
    // partial values or credits) is cleaned up first.
    DitoNaLimpeza.clear();
    const auto aguarde = AvisoNaJanelaAguarde();
    reserva->LimpaInterrompida({TabSecoes, TabCapitulos, TabPosicoes, TabItensNcm, TabNcmUnificado,
                                QStringLiteral("CADLOTES_02NOTAS"), QStringLiteral("CADLOTES_03ANTPARCIAIS")},
                               [this, aguarde](const QString& texto) {
                                   if (!texto.isEmpty()) DitoNaLimpeza << texto;
                                   if (aguarde) aguarde(texto);
                               });
    return reserva;
}

void Tdmdb::GravaComEspera(const QString& recusa, const std::function<void()>& corpo) {
    ::GravaComEspera(tr, recusa, corpo);
}

bool Tdmdb::ItensIndexadosPorNota() {
    // A one-column index: the first segment is the only one.
    fb::Query q(db, &tr);
    tr.EnsureStarted();
    q.setSql(QStringLiteral(
        "SELECT COUNT(DISTINCT I.RDB$RELATION_NAME) FROM RDB$INDICES I "
        "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
        "WHERE I.RDB$RELATION_NAME IN ('CADLOTES_03ANTPARCIAIS', 'CADLOTES_03ANTTOTAIS') "
        "AND I.RDB$SEGMENT_COUNT = 1 AND S.RDB$FIELD_NAME = 'CODIGONOTA' "
        "AND COALESCE(I.RDB$INDEX_INACTIVE, 0) = 0"));
    q.setUniDirectional(true);
    q.Open();
    const bool r = q.Fields(0).AsInteger() == 2;
    q.Close();
    return r;
}

int Tdmdb::PegaGenProcedure(const QString& tabela) { return Rotinasfirebird::ProximoCodigo(proc(), tabela); }

}  // namespace zelmonte
