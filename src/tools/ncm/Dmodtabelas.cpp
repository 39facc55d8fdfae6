#include "tools/ncm/Dmodtabelas.h"

#include "common/QueryPool.h"
#include "fb/BoundCommand.h"
#include "common/Rotinasgerais.h"
#include "tools/ncm/Dmoddb.h"
#include "tools/ncm/Libncm_geral.h"

#include <QDateTime>
#include <QRegularExpression>

#include <map>
#include <utility>
#include <vector>

namespace zelmonte {

Tdmtabelas* dmtabelas = nullptr;

namespace {

QString L(qint64 lote) { return QString::number(lote); }

// The base of an item: its value raised by the margin and less the
// reduction. Each percent is divided as soon as it is applied, so the
// server's exact figures gain two decimals per factor and never more than
// a 64-bit number holds: multiplying all the factors first left an item of
// a few hundred thousand overflowing, and with it the whole batch.
QString Base(const QString& valor, const QString& mva, const QString& reducao) {
    return valor + QStringLiteral(" * (100 + ") + mva + QStringLiteral(") / 100 * (100 - ") + reducao +
           QStringLiteral(") / 100");
}

// The debit of an item: its base at its rate, rounded once to cents.
QString Debito(const QString& valor, const QString& mva, const QString& reducao, const QString& aliquota) {
    return QStringLiteral("CAST( ") + Base(valor, mva, reducao) + QStringLiteral(" * ") + aliquota +
           QStringLiteral(" / 100 AS DECIMAL(16,2) )");
}

// Base and debit of an item of the union.
const QString kBase = Base(QStringLiteral("VALOR"), QStringLiteral("MVA"), QStringLiteral("REDUCAO_BC"));
const QString kDebito = Debito(QStringLiteral("VALOR"), QStringLiteral("MVA"), QStringLiteral("REDUCAO_BC"),
                               QStringLiteral("ALIQ_INTERNA"));

QStringList Uniao(qint64 lote) {
    return {
        QStringLiteral("SELECT 'PARCIAL' TIPO, A.VALOR, A.ALIQ_INTERNA, COALESCE(A.REDUCAO_BC,0) REDUCAO_BC,"),
        QStringLiteral("CAST(0 AS NUMERIC(16,2)) MVA, B.INSCRICAO_DESTINO, B.NUMERO, B.CNPJ_ORIGEM, B.UF_ORIGEM,"),
        QStringLiteral("B.CODIGOLOTE, CAST(NULL AS INTEGER) CODPRODUTO, CAST(NULL AS VARCHAR(200)) DESCRICAO,"),
        QStringLiteral("A.CODIGO COD_ITEM, B.CODIGO COD_NOTA"),
        QStringLiteral("FROM CADLOTES_03ANTPARCIAIS A"),
        QStringLiteral("LEFT OUTER JOIN CADLOTES_02NOTAS B ON ( B.CODIGO = A.CODIGONOTA )"),
        QStringLiteral("WHERE ( B.CODIGOLOTE = ") + L(lote) + QStringLiteral(" )"),
        QStringLiteral("UNION"),
        QStringLiteral("SELECT 'TOTAL' TIPO, A.VALOR, C.ALIQUOTA ALIQ_INTERNA, COALESCE(A.REDUCAO_BC,0) REDUCAO_BC,"),
        QStringLiteral("COALESCE(C.MVA,0) MVA, B.INSCRICAO_DESTINO, B.NUMERO, B.CNPJ_ORIGEM, B.UF_ORIGEM,"),
        QStringLiteral("B.CODIGOLOTE, A.CODPRODUTO, C.DESCRICAO,"),
        QStringLiteral("A.CODIGO COD_ITEM, A.CODIGONOTA COD_NOTA"),
        QStringLiteral("FROM CADLOTES_03ANTTOTAIS A"),
        QStringLiteral("LEFT OUTER JOIN CADLOTES_02NOTAS B ON ( B.CODIGO = A.CODIGONOTA )"),
        QStringLiteral("LEFT OUTER JOIN CADLOTES_00CADPRODUTOS C ON ( C.CODIGO = A.CODPRODUTO )"),
        QStringLiteral("WHERE ( B.CODIGOLOTE = ") + L(lote) + QStringLiteral(" )"),
    };
}

QStringList ResumoSemOrdem(qint64 lote) {
    QStringList l{QStringLiteral("SELECT TIPO, VALOR, ALIQ_INTERNA, REDUCAO_BC, MVA,"),
                  kBase + QStringLiteral(" BC_ANTECIPA,"), kDebito + QStringLiteral(" DEBITO,"),
                  QStringLiteral("INSCRICAO_DESTINO, NUMERO, CNPJ_ORIGEM, UF_ORIGEM, CODIGOLOTE, CODPRODUTO, DESCRICAO,"),
                  QStringLiteral("COD_ITEM, COD_NOTA"), QStringLiteral("FROM (")};
    l << Uniao(lote) << QStringLiteral(")");
    return l;
}

QStringList Somas(qint64 lote, const QString& grupo) {
    QStringList l{QStringLiteral("SELECT ") + grupo + QStringLiteral(", SUM(VALOR) TOTVALOR, SUM(BC_ANTECIPA) TOTBC, "
                                                                       "SUM(DEBITO) TOTDEBITO"),
                  QStringLiteral("FROM (")};
    l << ResumoSemOrdem(lote) << QStringLiteral(")") << QStringLiteral("GROUP BY ") + grupo;
    return l;
}

// An order text is a list of the NCM list's own columns.
QString OrdemNcm(const QString& ordem) {
    if (ordem.trimmed().isEmpty()) return QStringLiteral("ORDER BY A.CODIGO");
    static const QRegularExpression item(QStringLiteral("^\\s*(A\\.)?(CODIGO|DESCRICAO)(\\s+(ASC|DESC))?\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption);
    for (const QString& parte : ordem.split(QLatin1Char(',')))
        if (!item.match(parte).hasMatch())
            throw consulta::ErroConsulta(QStringLiteral("ordem inválida para a lista de NCM: ") + ordem);
    return QStringLiteral("ORDER BY ") + ordem;
}

}  // namespace

Tdmtabelas::Tdmtabelas(Tdmdb& modulo)
    : dmdb(modulo),
      TbProdAntTot(modulo.db, &modulo.tr), TbUfs(modulo.db, &modulo.tr), TbLotes(modulo.db, &modulo.tr),
      TbNotas(modulo.db, &modulo.tr), TbAntParc(modulo.db, &modulo.tr), TbAntTotais(modulo.db, &modulo.tr),
      TbLookupProds(modulo.db, &modulo.tr), TbCadNcm(modulo.db, &modulo.tr), TbCapitulos(modulo.db, &modulo.tr),
      TbSecoes(modulo.db, &modulo.tr), DsTbProdAntTot(&TbProdAntTot), DsTbUfs(&TbUfs), DsTbLotes(&TbLotes),
      DsTbNotas(&TbNotas), DsTbAntParc(&TbAntParc), DsTbAntTotais(&TbAntTotais), DsTbLookupProds(&TbLookupProds),
      DsTbCadNcm(&TbCadNcm), DsTbCapitulos(&TbCapitulos), DsTbSecoes(&TbSecoes), QrNcm(modulo.db, &modulo.tr),
      DsQrNcm(&QrNcm), qr(modulo.db, &modulo.tr), dsqr(&qr) {
    TbProdAntTot.setTableName(QStringLiteral("CADLOTES_00CADPRODUTOS"));
    TbUfs.setTableName(QStringLiteral("CADLOTES_00CADUFS"));
    TbUfs.setEditMask(QStringLiteral("UF"), QStringLiteral(">LL;1;_"));
    TbLotes.setTableName(QStringLiteral("CADLOTES_01LOTES"));
    TbNotas.setTableName(QStringLiteral("CADLOTES_02NOTAS"));
    TbNotas.setEditMask(QStringLiteral("DATA_EMISSAO"), QStringLiteral("!99/99/00;1;_"));
    TbNotas.setMasterSource(&TbLotes);
    TbNotas.setMasterFields(QStringLiteral("CODIGO"));
    TbNotas.setDetailFields(QStringLiteral("CODIGOLOTE"));
    TbAntParc.setTableName(QStringLiteral("CADLOTES_03ANTPARCIAIS"));
    TbAntParc.setMasterSource(&TbNotas);
    TbAntParc.setMasterFields(QStringLiteral("CODIGO"));
    TbAntParc.setDetailFields(QStringLiteral("CODIGONOTA"));
    TbAntTotais.setTableName(QStringLiteral("CADLOTES_03ANTTOTAIS"));
    TbAntTotais.setMasterSource(&TbNotas);
    TbAntTotais.setMasterFields(QStringLiteral("CODIGO"));
    TbAntTotais.setDetailFields(QStringLiteral("CODIGONOTA"));
    TbLookupProds.setTableName(QStringLiteral("CADLOTES_00CADPRODUTOS"));
    const QString k = QStringLiteral("CODPRODUTO");
    const QString c = QStringLiteral("CODIGO");
    TbAntTotais.AddLookupField(QStringLiteral("NomeProd"), 100, &TbLookupProds, k, c, QStringLiteral("DESCRICAO"));
    TbAntTotais.AddLookupField(QStringLiteral("NcmProd"), 0, &TbLookupProds, k, c, QStringLiteral("NCM"));
    TbAntTotais.AddLookupField(QStringLiteral("MvaProd"), 0, &TbLookupProds, k, c, QStringLiteral("MVA"));
    TbAntTotais.AddLookupField(QStringLiteral("AliqProd"), 0, &TbLookupProds, k, c, QStringLiteral("ALIQUOTA"));
    TbCadNcm.setTableName(QStringLiteral("CAD_NCM"));
    TbCapitulos.setTableName(QStringLiteral("CAPITULOS"));
    TbSecoes.setTableName(QStringLiteral("SECOES"));

    // A row typed in a grid takes its key from the table's key procedure
    // before it is written; a new batch is dated now.
    for (fb::Table* t : {&TbProdAntTot, &TbLotes, &TbNotas, &TbAntParc, &TbAntTotais}) {
        t->BeforePost = [this](fb::Table& tab) {
            if (tab.State() == fb::DataSetState::Insert && tab.FieldByName(QStringLiteral("CODIGO")).IsNull())
                tab.FieldByName(QStringLiteral("CODIGO")).setAsInteger(dmdb.PegaGenProcedure(tab.TableName()));
        };
    }
    // The state's code as its edit mask gives it: two letters, upper case.
    TbUfs.BeforePost = [](fb::Table& t) {
        auto uf = t.FieldByName(QStringLiteral("UF"));
        if (!uf.IsNull()) uf.setAsString(uf.AsString().trimmed().toUpper());
    };
    TbLotes.OnNewRecord = [](fb::Table& t) {
        const QDateTime agora = QDateTime::currentDateTime();
        t.FieldByName(QStringLiteral("DATA_CRIACAO")).setAsDate(agora.date());
        t.FieldByName(QStringLiteral("HORA_CRIACAO")).setAsTime(QTime(agora.time().hour(), agora.time().minute(),
                                                                       agora.time().second()));
    };
    QrNcm.setFilter([this](const fb::Query& q, int linha) { return QrNcmFilterRecord(q, linha); });
}

Tdmtabelas::~Tdmtabelas() {
    if (dmtabelas == this) dmtabelas = nullptr;
}

void Tdmtabelas::AbreTabelasLotes() {
    for (fb::Table* t : {&TbProdAntTot, &TbUfs, &TbLotes, &TbNotas, &TbLookupProds, &TbAntParc, &TbAntTotais})
        t->Open();
}

void Tdmtabelas::FechaTabelasLotes() {
    for (fb::Table* t : {&TbProdAntTot, &TbUfs, &TbLotes, &TbNotas, &TbLookupProds, &TbAntParc, &TbAntTotais})
        Rotinasgerais::GravaTabela(*t, false);
}

ui::DataSource* Tdmtabelas::AbreQrNcm(const QString& ordem) {
    QrNcm.Close();
    QrNcm.SQL().clear();
    QrNcm.SQL() << QStringLiteral("SELECT ")
                << QStringLiteral("LPAD(CAST(A.COD_NCM AS VARCHAR(8)), 8, '0') CODIGO, ")
                << QStringLiteral("A.DESCRICAO") << QStringLiteral("FROM ") + TabNcmUnificado + QStringLiteral(" A")
                << OrdemNcm(ordem).replace(QStringLiteral("A.CODIGO"), QStringLiteral("1"));
    QrNcm.Open();
    QrNcm.setFiltered(!FiltroTexto.isEmpty());
    return &DsQrNcm;
}

void Tdmtabelas::FiltraQrNcm(const QString& campo, const QString& modo, const QString& texto) {
    FiltroCampo = campo;
    FiltroModo = modo;
    FiltroTexto = texto.toUpper();
    QrNcm.setFiltered(false);
    if (!FiltroTexto.isEmpty()) QrNcm.setFiltered(true);
}

bool Tdmtabelas::QrNcmFilterRecord(const fb::Query& dataset, int linha) const {
    if (FiltroTexto.isEmpty()) return true;
    const int coluna = dataset.FieldIndex(FiltroCampo);
    if (coluna < 0) return false;
    const QString valor = dataset.valueAt(linha, coluna).toString().toUpper();
    if (FiltroModo == QLatin1String("0")) return valor.startsWith(FiltroTexto);
    return valor.contains(FiltroTexto);
}

std::optional<fb::Decimal> Tdmtabelas::ObtemAliquotaIcmsUf(const QString& uf) {
    fb::Query q(dmdb.db, &dmdb.tr);
    q.setSql(QStringLiteral("SELECT ALIQUOTA_ICMS FROM CADLOTES_00CADUFS WHERE UF = :UF"));
    q.ParamByName(QStringLiteral("UF")).setAsString(uf.trimmed().toUpper());
    q.Open();
    std::optional<fb::Decimal> r;
    if (!q.Eof()) r = q.FieldByName(QStringLiteral("ALIQUOTA_ICMS")).AsDecimal();
    q.Close();
    return r;
}

int Tdmtabelas::ComandoUnico(const QString& sql, const std::function<void(fb::Query&)>& vincula) {
    // One statement, committed with retention or undone whole.
    fb::Query cmd(dmdb.db, &dmdb.tr);
    dmdb.tr.EnsureStarted();
    try {
        cmd.setSql(sql);
        if (vincula) vincula(cmd);
        const int n = cmd.ExecSQL();
        cmd.Close();
        dmdb.CommitRetaining();
        return n;
    } catch (...) {
        try {
            if (dmdb.tr.InTransaction()) dmdb.tr.RollbackRetaining();
        } catch (...) {
        }
        throw;
    }
}

int Tdmtabelas::AtualizaValorAntParcial(qint64 lote) {
    // The value a note's items do not cover yet: its value less its partial
    // and its total items. The sums are read per kind in one pass each, the
    // new items written by one prepared statement; all of it is one unit.
    fb::Transaction& tr = dmdb.tr;
    tr.EnsureStarted();
    try {
        std::map<qint64, qint64> coberto;  // note -> cents covered
        const auto soma = [&](const QString& tabela) {
            fb::Query q(dmdb.db, &tr);
            q.setUniDirectional(true);
            q.setSql(QStringLiteral("SELECT I.CODIGONOTA, SUM(I.VALOR) FROM ") + tabela +
                     QStringLiteral(" I JOIN CADLOTES_02NOTAS N ON ( N.CODIGO = I.CODIGONOTA ) "
                                    "WHERE N.CODIGOLOTE = :LOTE GROUP BY I.CODIGONOTA"));
            q.ParamByName(QStringLiteral("LOTE")).setAsInteger(lote);
            q.Open();
            for (; !q.Eof(); q.Next())
                if (!q.Fields(1).IsNull()) coberto[q.Fields(0).AsInt64()] += q.Fields(1).AsDecimal().rescaled(-2).value;
            q.Close();
        };
        soma(QStringLiteral("CADLOTES_03ANTPARCIAIS"));
        soma(QStringLiteral("CADLOTES_03ANTTOTAIS"));

        std::vector<std::pair<qint64, qint64>> faltam;  // note, cents
        {
            fb::Query q(dmdb.db, &tr);
            q.setUniDirectional(true);
            q.setSql(QStringLiteral("SELECT CODIGO, VALORTOTAL FROM CADLOTES_02NOTAS "
                                    "WHERE CODIGOLOTE = :LOTE AND VALORTOTAL IS NOT NULL ORDER BY CODIGO"));
            q.ParamByName(QStringLiteral("LOTE")).setAsInteger(lote);
            q.Open();
            for (; !q.Eof(); q.Next()) {
                const qint64 nota = q.Fields(0).AsInt64();
                const auto c = coberto.find(nota);
                const qint64 resto = q.Fields(1).AsDecimal().rescaled(-2).value - (c == coberto.end() ? 0 : c->second);
                if (resto > 0) faltam.emplace_back(nota, resto);
            }
            q.Close();
        }
        if (!faltam.empty()) {
            // A block of keys from the table's generator, one per new item.
            fb::Query g(dmdb.db, &tr);
            g.setSql(QStringLiteral("SELECT GEN_ID(GEN_CADLOTES_03ANTPARCIAIS, %1) FROM RDB$DATABASE").arg(faltam.size()));
            g.Open();
            qint64 chave = g.Fields(0).AsInt64() - qint64(faltam.size());
            g.Close();
            fb::BoundCommand ins(dmdb.db, tr,
                                 QStringLiteral("INSERT INTO CADLOTES_03ANTPARCIAIS ( CODIGO, CODIGONOTA, VALOR ) "
                                                "VALUES ( ?, ?, ? )"));
            for (const auto& [nota, centavos] : faltam)
                ins.Execute({fb::Value(int64_t(++chave)), fb::Value(int64_t(nota)), fb::Value(fb::Decimal{centavos, -2})});
        }
        dmdb.CommitRetaining();
        return int(faltam.size());
    } catch (...) {
        try {
            if (tr.InTransaction()) tr.RollbackRetaining();
        } catch (...) {
        }
        throw;
    }
}

int Tdmtabelas::PreencheAliqAntParcial(qint64 lote, const QString& aliquota) {
    if (aliquota.trimmed().isEmpty()) return 0;
    const fb::Decimal taxa = Rotinasgerais::ValidaValorDigitado(QStringLiteral("Aliquota"), aliquota, 2);
    return ComandoUnico(QStringLiteral("UPDATE CADLOTES_03ANTPARCIAIS SET ALIQ_INTERNA = :ALIQ "
                                       "WHERE ALIQ_INTERNA IS NULL AND CODIGONOTA IN "
                                       "( SELECT CODIGO FROM CADLOTES_02NOTAS WHERE CODIGOLOTE = :LOTE )"),
                        [&](fb::Query& q) {
                            q.ParamByName(QStringLiteral("ALIQ")).setAsDecimal(taxa);
                            q.ParamByName(QStringLiteral("LOTE")).setAsInteger(lote);
                        });
}

QStringList Tdmtabelas::CalculaCreditosLote(qint64 lote) {
    ComandoUnico(QStringLiteral("UPDATE CADLOTES_02NOTAS N SET CREDITOFISCAL = "
                                "( SELECT CAST( COALESCE(N.VALORTOTAL, 0) * U.ALIQUOTA_ICMS / 100 AS DECIMAL(16,2) ) "
                                "FROM CADLOTES_00CADUFS U WHERE U.UF = UPPER(TRIM(N.UF_ORIGEM)) ) "
                                "WHERE N.CODIGOLOTE = :LOTE AND N.CREDITOFISCAL IS NULL"),
                 [lote](fb::Query& q) { q.ParamByName(QStringLiteral("LOTE")).setAsInteger(lote); });
    QStringList semAliquota;
    fb::Query q(dmdb.db, &dmdb.tr);
    q.setSql(QStringLiteral("SELECT NUMERO FROM CADLOTES_02NOTAS WHERE CODIGOLOTE = :LOTE AND CREDITOFISCAL IS NULL "
                            "ORDER BY NUMERO, CODIGO"));
    q.ParamByName(QStringLiteral("LOTE")).setAsInteger(lote);
    q.Open();
    for (; !q.Eof(); q.Next()) semAliquota << q.FieldByName(QStringLiteral("NUMERO")).AsString();
    q.Close();
    return semAliquota;
}

QStringList Tdmtabelas::LinhasResumoAntecLote(qint64 lote) {
    return ResumoSemOrdem(lote) << QStringLiteral("ORDER BY INSCRICAO_DESTINO,NUMERO,TIPO,COD_ITEM");
}

QStringList Tdmtabelas::LinhasTotaisPorNotaLote(qint64 lote) {
    return Somas(lote, QStringLiteral("INSCRICAO_DESTINO,NUMERO,TIPO"));
}

QStringList Tdmtabelas::LinhasTotaisPorDestinatarioLote(qint64 lote) {
    return Somas(lote, QStringLiteral("INSCRICAO_DESTINO,TIPO")) << QStringLiteral("ORDER BY INSCRICAO_DESTINO,TIPO");
}

QStringList Tdmtabelas::LinhasAntParciaisLote(qint64 lote) {
    const QString valor = QStringLiteral("A.VALOR");
    const QString reducao = QStringLiteral("COALESCE(A.REDUCAO_BC,0)");
    return {
        QStringLiteral("SELECT A.VALOR, A.ALIQ_INTERNA, A.REDUCAO_BC,"),
        QStringLiteral("A.VALOR * A.REDUCAO_BC / 100 VALOR_REDBC,"),
        Base(valor, QStringLiteral("0.00"), reducao) + QStringLiteral(" BC_REDUZIDA,"),
        Debito(valor, QStringLiteral("0.00"), reducao, QStringLiteral("A.ALIQ_INTERNA")) + QStringLiteral(" DEBITO,"),
        QStringLiteral("B.VALORTOTAL VALOR_TOTAL_NOTA, B.NUMERO NUMERO_NOTA, B.CODIGOLOTE, B.CNPJ_ORIGEM, B.UF_ORIGEM,"),
        QStringLiteral("B.INSCRICAO_DESTINO, A.CODIGO COD_ITEM, B.CODIGO COD_NOTA"),
        QStringLiteral("FROM CADLOTES_03ANTPARCIAIS A"),
        QStringLiteral("LEFT OUTER JOIN CADLOTES_02NOTAS B ON ( B.CODIGO = A.CODIGONOTA )"),
        QStringLiteral("WHERE ( B.CODIGOLOTE = ") + L(lote) + QStringLiteral(" )"),
        QStringLiteral("ORDER BY B.NUMERO, A.CODIGO"),
    };
}

QStringList Tdmtabelas::LinhasAntTotaisLote(qint64 lote) {
    const QString valor = QStringLiteral("A.VALOR");
    const QString mva = QStringLiteral("COALESCE(C.MVA,0)");
    const QString reducao = QStringLiteral("COALESCE(A.REDUCAO_BC,0)");
    const QString acrescido = QStringLiteral("A.VALOR * (100 + COALESCE(C.MVA,0)) / 100");
    return {
        QStringLiteral("SELECT A.VALOR, C.ALIQUOTA, A.REDUCAO_BC, C.MVA,"),
        QStringLiteral("CAST( ") + acrescido + QStringLiteral(" AS DECIMAL(16,2) ) BC_ANTECIPA,"),
        acrescido + QStringLiteral(" * A.REDUCAO_BC / 100 VLRREDUCAO_BC,"),
        Base(valor, mva, reducao) + QStringLiteral(" BC_REDUZIDA,"),
        Debito(valor, mva, reducao, QStringLiteral("C.ALIQUOTA")) + QStringLiteral(" DEBITO,"),
        QStringLiteral("B.INSCRICAO_DESTINO, B.NUMERO, B.VALORTOTAL, B.UF_ORIGEM, B.CODIGOLOTE,"),
        QStringLiteral("A.CODPRODUTO, C.DESCRICAO, A.CODIGO, A.CODIGONOTA"),
        QStringLiteral("FROM CADLOTES_03ANTTOTAIS A"),
        QStringLiteral("LEFT OUTER JOIN CADLOTES_02NOTAS B ON ( B.CODIGO = A.CODIGONOTA )"),
        QStringLiteral("LEFT OUTER JOIN CADLOTES_00CADPRODUTOS C ON ( C.CODIGO = A.CODPRODUTO )"),
        QStringLiteral("WHERE ( B.CODIGOLOTE = ") + L(lote) + QStringLiteral(" )"),
        QStringLiteral("ORDER BY B.INSCRICAO_DESTINO, B.NUMERO, A.CODIGO"),
    };
}

ui::DataSource* Tdmtabelas::AbreQr(const QStringList& linhas) {
    qr.Close();
    qr.SQL().clear();
    qr.SQL() << linhas;
    qr.Open();
    return &dsqr;
}

ui::DataSource* Tdmtabelas::CsResumoAntecLote(qint64 lote) { return AbreQr(LinhasResumoAntecLote(lote)); }
ui::DataSource* Tdmtabelas::CsTotaisPorNotaLote(qint64 lote) { return AbreQr(LinhasTotaisPorNotaLote(lote)); }
ui::DataSource* Tdmtabelas::CsAntParciaisLote(qint64 lote) { return AbreQr(LinhasAntParciaisLote(lote)); }
ui::DataSource* Tdmtabelas::CsAntTotaisLote(qint64 lote) { return AbreQr(LinhasAntTotaisLote(lote)); }
ui::DataSource* Tdmtabelas::CsTotaisPorDestinatarioLote(qint64 lote) {
    return AbreQr(LinhasTotaisPorDestinatarioLote(lote));
}

}  // namespace zelmonte
