// The NCM structure of the application database read for one NCM text:
// each level by the leading characters of the code, and the whole chain
// from the sub-item up to the section. Texts enter the SQL only through the
// literal routine.

#include "db/query/Tdmarquivosapl.h"

#include "app/Geralbrevanton.h"
#include "app/Rotinasgerais.h"
#include "db/query/RotinasConsulta.h"

using namespace Geralbrevanton;

namespace {

// Reads the first row of the table that the condition line selects into a
// record; an empty record when there is none. A failure shows the window
// with the statement and raises; the pooled query is given back on every
// path.
template <class R>
R LeNivelNcm(Tdmarquivosapl& m, const char* nome, const QString& tabela, const QString& condicao) {
    R r;
    m.Leitura(
        consulta::OperacaoM(QStringLiteral("ERRO ROTINA Tdmarquivosapl::") + QLatin1String(nome) + QLatin1Char('\n')),
        [&](QStringList& l) {
            l << QStringLiteral("SELECT * FROM ") + tabela;
            l << condicao;
        },
        [&](fb::Query& q) {
            if (!q.Eof()) r.CarregaDados(q);
        });
    return r;
}

// "WHERE COD_NCM = '<first n characters>'" (n 0: the whole text).
QString PeloNcm(const QString& ncm, int n) {
    return QStringLiteral("WHERE COD_NCM = ") + Rotinasgerais::TrataStringFirebird(n > 0 ? ncm.left(n) : ncm);
}

}  // namespace

TInfNcmSubItem Tdmarquivosapl::ObtemSubItemNcmPeloNcm(const QString& ncm) {
    return LeNivelNcm<TInfNcmSubItem>(*this, "ObtemSubItemNcmPeloNcm", AA0125NCM_SUBITENS, PeloNcm(ncm, 0));
}

TInfNcmItem Tdmarquivosapl::ObtemItemNcmPeloNcm(const QString& ncm) {
    return LeNivelNcm<TInfNcmItem>(*this, "ObtemItemNcmPeloNcm", AA0124NCM_ITENS, PeloNcm(ncm, 7));
}

TCadNcmSubPosic_6 Tdmarquivosapl::ObtemSubPos6NcmPeloNcm(const QString& ncm) {
    return LeNivelNcm<TCadNcmSubPosic_6>(*this, "ObtemSubPos6NcmPeloNcm", AA0123NCM_SUBPOSIC_6, PeloNcm(ncm, 6));
}

TCadNcmSubPosic_5 Tdmarquivosapl::ObtemSubPos5NcmPeloNcm(const QString& ncm) {
    return LeNivelNcm<TCadNcmSubPosic_5>(*this, "ObtemSubPos5NcmPeloNcm", AA0123NCM_SUBPOSIC_5, PeloNcm(ncm, 5));
}

TInfNcmPosicao Tdmarquivosapl::ObtemPosicaoNcmPeloNcm(const QString& ncm) {
    return LeNivelNcm<TInfNcmPosicao>(*this, "ObtemPosicaoNcmPeloNcm", AA0122NCM_POSICOES, PeloNcm(ncm, 4));
}

TInfNcmCapitulo Tdmarquivosapl::ObtemCapituloNcmPeloNcm(const QString& ncm) {
    return LeNivelNcm<TInfNcmCapitulo>(*this, "ObtemCapituloNcmPeloNcm", AA0121NCM_CAPITULOS, PeloNcm(ncm, 2));
}

TInfNcmSecao Tdmarquivosapl::ObtemNcmSecao(const QString& codigo) {
    return LeNivelNcm<TInfNcmSecao>(*this, "ObtemNcmSecao", AA0120NCM_SECOES,
                                    QStringLiteral("WHERE CODIGO = ") + consulta::InteiroSql(codigo));
}

TInfNcm Tdmarquivosapl::ObtemNcmCompleto(const QString& ncm) {
    TInfNcm r;
    r.CodNcm = ncm;
    r.SubItem = ObtemSubItemNcmPeloNcm(ncm);
    r.Item = ObtemItemNcmPeloNcm(ncm);
    r.SubPosic_6 = ObtemSubPos6NcmPeloNcm(ncm);
    r.SubPosic_5 = ObtemSubPos5NcmPeloNcm(ncm);
    r.Posicao = ObtemPosicaoNcmPeloNcm(ncm);
    r.Capitulo = ObtemCapituloNcmPeloNcm(ncm);
    r.Secao = ObtemNcmSecao(QString::number(r.Capitulo.CODIGO == 0 ? 0 : r.Capitulo.COD_SECAO));
    r.Encontrado = true;
    return r;
}
