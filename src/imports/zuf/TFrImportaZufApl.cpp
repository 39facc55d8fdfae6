#include "imports/zuf/TFrImportaZufApl.h"

#include "imports/zuf/SinkLinhasZuf.h"

TFrImportaZufApl::TFrImportaZufApl(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFrImportaZufApl"));
}

TFrImportaZufApl::~TFrImportaZufApl() = default;

GravacaoZuf TFrImportaZufApl::Grava(const char* codigo, const QStringList& campos) {
    const GravadorZuf* g = GravadorZufDoCodigo(QString::fromLatin1(codigo));
    GravacaoZuf r;
    r.gravador = g;
    if (g && g->GravaAlgo() && !destino_) {
        r.mensagem = QStringLiteral("nenhum destino para as linhas da importação");
        r.textoMostrado = r.textoErro = QStringLiteral("erro rotina TFrImportaZufApl::") + QLatin1String(g->metodo) +
                                        QStringLiteral("\n\n") + r.mensagem;
        return r;
    }
    SinkMemoriaZuf nenhum;
    return GravaLinhaZuf(*g, campos, CodigoImp, destino_ ? *destino_ : static_cast<SinkLinhasZuf&>(nenhum));
}

GravacaoZuf TFrImportaZufApl::AtribuiContribInscrito(const QStringList& campos) { return Grava("2012", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiContador(const QStringList& campos) { return Grava("2022", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiContadorEmp(const QStringList& campos) { return Grava("2032", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiResponsavel(const QStringList& campos) { return Grava("2042", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiRespOutrasEmp(const QStringList& campos) { return Grava("2052", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiEstabEspecial(const QStringList& campos) { return Grava("2062", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiEditalContrib(const QStringList& campos) { return Grava("2072", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiAudipDocto(const QStringList& campos) { return Grava("2082", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiAidf(const QStringList& campos) { return Grava("2122", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiAidfDocto(const QStringList& campos) { return Grava("2132", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiAidfHist(const QStringList& campos) { return Grava("2142", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiAidfDoctoHist(const QStringList& campos) { return Grava("2152", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiCpt(const QStringList& campos) { return Grava("2162", campos); }
GravacaoZuf TFrImportaZufApl::EcfContribCredenciado(const QStringList& campos) { return Grava("2172", campos); }
GravacaoZuf TFrImportaZufApl::EcfEquip(const QStringList& campos) { return Grava("2182", campos); }
GravacaoZuf TFrImportaZufApl::EcfEquipContrib(const QStringList& campos) { return Grava("2192", campos); }
GravacaoZuf TFrImportaZufApl::EcfAtestInterv(const QStringList& campos) { return Grava("2202", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiAtendEquipEcf(const QStringList& campos) { return Grava("2212", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiClasseEquipEcf(const QStringList& campos) { return Grava("2222", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiMarcaEquipEcf(const QStringList& campos) { return Grava("2232", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiVersaoTipoEquipEcf(const QStringList& campos) { return Grava("2242", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiModeloEquipEcf(const QStringList& campos) { return Grava("2252", campos); }
GravacaoZuf TFrImportaZufApl::ArrecPorteInspetSubseg(const QStringList& campos) { return Grava("2262", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiAutoInfracao(const QStringList& campos) { return Grava("2272", campos); }
GravacaoZuf TFrImportaZufApl::AiDeParcelamento(const QStringList& campos) { return Grava("2312", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiServidor(const QStringList& campos) { return Grava("2322", campos); }
GravacaoZuf TFrImportaZufApl::AiDeOcorrParcelam(const QStringList& campos) { return Grava("2422", campos); }
GravacaoZuf TFrImportaZufApl::MotivoSuspExigib(const QStringList& campos) { return Grava("2432", campos); }
GravacaoZuf TFrImportaZufApl::Parcelamentos(const QStringList& campos) { return Grava("2472", campos); }
GravacaoZuf TFrImportaZufApl::ParcelamParcelasPgtos(const QStringList& campos) { return Grava("2482", campos); }
GravacaoZuf TFrImportaZufApl::ParcelamParcelas(const QStringList& campos) { return Grava("2492", campos); }
GravacaoZuf TFrImportaZufApl::RecursoAutoDistrib(const QStringList& campos) { return Grava("2532", campos); }
GravacaoZuf TFrImportaZufApl::ZufCadSituacaoAuto(const QStringList& campos) { return Grava("2542", campos); }
GravacaoZuf TFrImportaZufApl::ContribGrupoReceita(const QStringList& campos) { return Grava("2682", campos); }
GravacaoZuf TFrImportaZufApl::ContribReceita(const QStringList& campos) { return Grava("2692", campos); }
GravacaoZuf TFrImportaZufApl::ArrecContribPgm(const QStringList& campos) { return Grava("2702", campos); }
GravacaoZuf TFrImportaZufApl::DaeHistorico(const QStringList& campos) { return Grava("2712", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiDae(const QStringList& campos) { return Grava("2722", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiIcmsNormal(const QStringList& campos) { return Grava("21142", campos); }
GravacaoZuf TFrImportaZufApl::AtribuiIcmsAntecip(const QStringList& campos) { return Grava("21152", campos); }
