#include "tools/ncm/Dmodtabelas.h"

#include "common/QueryPool.h"
#include "common/ReservaImportacao.h"
#include "common/Rotinasgerais.h"
#include "tools/ncm/Dmoddb.h"
#include "tools/ncm/Libncm_geral.h"

#include <QDateTime>
#include <QRegularExpression>

namespace zelmonte {

Tdmtabelas* dmtabelas = nullptr;

namespace {

QString L(qint64 lote) { return QString::number(lote); }

// An item's figures are worked in whole numbers, for the exact product of
// a value and three percents has up to fourteen decimals, more than the
// server's 64-bit numbers hold beside a large value: v is the value in
// cents, and each factor is a whole number in its own smallest unit (the
// margin and the rate in hundredths of a percent, the reduction in
// ten-thousandths, as the older layout keeps it). Their signs are taken
// apart and put back at the end.
QString Centavos(const QString& valor) { return QStringLiteral("CAST(ABS(") + valor + QStringLiteral(") * 100 AS BIGINT)"); }
QString Acrescimo(const QString& mva) {
    return QStringLiteral("CAST(ABS(100 + ") + mva + QStringLiteral(") * 100 AS BIGINT)");
}
QString Reducao(const QString& reducao) {
    return QStringLiteral("CAST(ABS(100 - ") + reducao + QStringLiteral(") * 10000 AS BIGINT)");
}
QString Taxa(const QString& aliquota) { return QStringLiteral("CAST(ABS(") + aliquota + QStringLiteral(") * 100 AS BIGINT)"); }
QString Sinal(const QStringList& fatores) {
    QStringList s;
    for (const QString& f : fatores) s << QStringLiteral("SIGN(") + f + QLatin1Char(')');
    return s.join(QStringLiteral(" * "));
}

// floor(v * f / 10^(corte + resto)) for whole v, f >= 0, without forming
// v * f: v * (f div 10^corte) plus (v * (f mod 10^corte)) div 10^corte is
// floor(v * f / 10^corte) exactly, and dividing it by 10^resto cuts no
// more than the whole division would. Each product stays under 2^63 while
// v < 2^63 / 10^corte and v * f / 10^corte < 2^63.
QString Quociente(const QString& v, const QString& f, int corte, int resto) {
    const QString d = QStringLiteral("1") + QString(corte, QLatin1Char('0'));
    QString q = QStringLiteral("( ") + v + QStringLiteral(" * (") + f + QStringLiteral(" / ") + d + QStringLiteral(") + ") +
                v + QStringLiteral(" * MOD(") + f + QStringLiteral(", ") + d + QStringLiteral(") / ") + d +
                QStringLiteral(" )");
    if (resto > 0) q += QStringLiteral(" / 1") + QString(resto, QLatin1Char('0'));
    return q;
}

// The value raised by the margin, times a factor in ten-thousandths of a
// percent (f, of sign sinal): v * a * f / 10^12 reais, to six decimals (the
// rest cut).
QString Acrescido(const QString& valor, const QString& mva, const QString& f, const QString& sinal) {
    return QStringLiteral("( ") + Quociente(Centavos(valor), QStringLiteral("(") + Acrescimo(mva) + QStringLiteral(" * ") + f +
                                                                 QLatin1Char(')'),
                                            6, 0) +
           QStringLiteral(" * ") + Sinal({valor, QStringLiteral("100 + ") + mva, sinal}) + QStringLiteral(" * 0.000001 )");
}

// The base of an item: its value raised by the margin and less the
// reduction.
QString Base(const QString& valor, const QString& mva, const QString& reducao) {
    return Acrescido(valor, mva, Reducao(reducao), QStringLiteral("100 - ") + reducao);
}

// What the reduction takes off the raised value (NULL without a reduction).
QString Reduzido(const QString& valor, const QString& mva, const QString& reducao) {
    return Acrescido(valor, mva, QStringLiteral("CAST(ABS(") + reducao + QStringLiteral(") * 10000 AS BIGINT)"), reducao);
}

// The debit of an item: its base at its rate, v * a * b * c / 10^14 cents,
// rounded once to cents, half away from zero: the tenths of a cent,
// floor(v * f / 10^13), decide the rounding alone. Exact for every item
// whose value and debit are under 9.2 billion; beyond, the server refuses
// the query with its overflow error.
QString Debito(const QString& valor, const QString& mva, const QString& reducao, const QString& aliquota) {
    const QString f = QStringLiteral("(") + Acrescimo(mva) + QStringLiteral(" * ") + Reducao(reducao) +
                      QStringLiteral(" * ") + Taxa(aliquota) + QLatin1Char(')');
    return QStringLiteral("CAST( (") + Quociente(Centavos(valor), f, 7, 6) + QStringLiteral(" + 5) / 10 * ") +
           Sinal({valor, QStringLiteral("100 + ") + mva, QStringLiteral("100 - ") + reducao, aliquota}) +
           QStringLiteral(" * 0.01 AS DECIMAL(16,2) )");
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
                << CodigoNcmSql(QStringLiteral("A.COD_NCM")) + QStringLiteral(" CODIGO, ")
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
        if (AntesDeConfirmar) AntesDeConfirmar();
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
    // Under the hold, so that a second copy filling at the same moment
    // waits and is refused; and the value still uncovered is read by the
    // insert itself, at the moment it writes, so that items another run
    // committed before are counted, whatever ran.
    const QString recusa = QStringLiteral("valor parcial do lote ") + L(lote) + QStringLiteral(" não atualizado");
    const auto reserva = dmdb.ReservaNcm(QStringLiteral("valor parcial do lote ") + L(lote), recusa,
                                         int(ReservaImportacao::Tipo::Preenchimento));
    const auto vincula = [lote](fb::Query& q) { q.ParamByName(QStringLiteral("LOTE")).setAsInteger(lote); };
    // Beside another program's open write on the notes or the items, the
    // statement waits a second at a time under the waiting window.
    const auto comando = [&](const QString& sql) {
        int n = 0;
        dmdb.GravaComEspera(recusa, [&] { n = ComandoUnico(sql, vincula); });
        return n;
    };
    // The new items take their keys in the order of their notes' codes.
    if (dmdb.ItensIndexadosPorNota()) {
        // Each note of the batch that has a value, in the order of its key,
        // less what its items cover, each table's items found by the note's
        // code.
        const auto coberto = [](const QString& tabela) {
            return QStringLiteral(" - COALESCE(( SELECT SUM(I.VALOR) FROM ") + tabela +
                   QStringLiteral(" I WHERE I.CODIGONOTA = N.CODIGO ), 0)");
        };
        return comando(QStringLiteral("INSERT INTO CADLOTES_03ANTPARCIAIS ( CODIGO, CODIGONOTA, VALOR ) "
                                           "SELECT GEN_ID(GEN_CADLOTES_03ANTPARCIAIS, 1), R.NOTA, R.RESTO FROM ( "
                                           "SELECT N.CODIGO NOTA, N.VALORTOTAL") +
                                coberto(QStringLiteral("CADLOTES_03ANTPARCIAIS")) +
                                coberto(QStringLiteral("CADLOTES_03ANTTOTAIS")) +
                                QStringLiteral(" RESTO FROM CADLOTES_02NOTAS N "
                                               "WHERE N.CODIGOLOTE = :LOTE AND N.VALORTOTAL IS NOT NULL "
                                               "ORDER BY N.CODIGO ) R WHERE R.RESTO > 0"));
    }
    // Without those indexes (one left to a later opening, or inactive): one
    // grouped pass over the batch's notes that have a value (the value) and
    // their items (less their value): a note's sum is what is left to
    // cover, and every group holds its note's own row.
    // The items are read whole either way, so each is matched against one
    // hash of those notes rather than by a look-up of its note's key: the
    // "+ 0" keeps that key's index out of the match, which leaves the
    // engine the hash.
    const auto itens = [](const QString& tabela) {
        return QStringLiteral("UNION ALL SELECT I.CODIGONOTA, -I.VALOR FROM ") + tabela +
               QStringLiteral(" I JOIN CADLOTES_02NOTAS M ON ( M.CODIGO + 0 = I.CODIGONOTA ) "
                              "WHERE M.CODIGOLOTE = :LOTE AND M.VALORTOTAL IS NOT NULL ");
    };
    return comando(QStringLiteral("INSERT INTO CADLOTES_03ANTPARCIAIS ( CODIGO, CODIGONOTA, VALOR ) "
                                       "SELECT GEN_ID(GEN_CADLOTES_03ANTPARCIAIS, 1), R.NOTA, R.RESTO FROM ( "
                                       "SELECT X.NOTA, SUM(X.VALOR) RESTO FROM ( "
                                       "SELECT N.CODIGO NOTA, N.VALORTOTAL VALOR FROM CADLOTES_02NOTAS N "
                                       "WHERE N.CODIGOLOTE = :LOTE AND N.VALORTOTAL IS NOT NULL ") +
                            itens(QStringLiteral("CADLOTES_03ANTPARCIAIS")) + itens(QStringLiteral("CADLOTES_03ANTTOTAIS")) +
                            QStringLiteral(") X GROUP BY X.NOTA HAVING SUM(X.VALOR) > 0 ) R"));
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

QStringList Tdmtabelas::CalculaCreditosLote(qint64 lote, int* calculadas) {
    // Under the same hold as the fill: a second copy is refused instead of
    // meeting the first one's rows.
    const QString recusa = QStringLiteral("créditos do lote ") + L(lote) + QStringLiteral(" não calculados");
    const auto reserva =
        dmdb.ReservaNcm(QStringLiteral("créditos do lote ") + L(lote), recusa, int(ReservaImportacao::Tipo::Calculo));
    // Beside another program's open write on the notes, the statement waits
    // a second at a time under the waiting window.
    int n = 0;
    dmdb.GravaComEspera(recusa, [&] {
        n = ComandoUnico(
            QStringLiteral("UPDATE CADLOTES_02NOTAS N SET CREDITOFISCAL = "
                           "( SELECT CAST( COALESCE(N.VALORTOTAL, 0) * U.ALIQUOTA_ICMS / 100 AS DECIMAL(16,2) ) "
                           "FROM CADLOTES_00CADUFS U WHERE U.UF = UPPER(TRIM(N.UF_ORIGEM)) ) "
                           "WHERE N.CODIGOLOTE = :LOTE AND N.CREDITOFISCAL IS NULL"),
            [lote](fb::Query& q) { q.ParamByName(QStringLiteral("LOTE")).setAsInteger(lote); });
    });
    QStringList semAliquota;
    fb::Query q(dmdb.db, &dmdb.tr);
    q.setSql(QStringLiteral("SELECT NUMERO FROM CADLOTES_02NOTAS WHERE CODIGOLOTE = :LOTE AND CREDITOFISCAL IS NULL "
                            "ORDER BY NUMERO, CODIGO"));
    q.ParamByName(QStringLiteral("LOTE")).setAsInteger(lote);
    q.Open();
    for (; !q.Eof(); q.Next()) semAliquota << q.FieldByName(QStringLiteral("NUMERO")).AsString();
    q.Close();
    // The statement also touched the notes it left without a credit.
    if (calculadas) *calculadas = n - int(semAliquota.size());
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
        Reduzido(valor, QStringLiteral("0.00"), QStringLiteral("A.REDUCAO_BC")) + QStringLiteral(" VALOR_REDBC,"),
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
        Reduzido(valor, mva, QStringLiteral("A.REDUCAO_BC")) + QStringLiteral(" VLRREDUCAO_BC,"),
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
