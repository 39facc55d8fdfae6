// The unified anticipation window's pages of the origin databases: the list
// of origins with the correction of an origin's establishment data from the
// application's register, and the return of the MVA codes to the origins.

#include "calc/anticipation/TFrAntecipUnif.h"

#include "common/Rotinasgerais.h"
#include "calc/anticipation/TFrAntecipUnifComum.h"
#include "db/query/Tdmarquivosapl.h"
#include "db/unified/Geralbrevantonunif.h"
#include "db/unified/Tdmdbunif.h"
#include "records/Classe_tinfempestab_2.h"
#include "records/Tdmdbemp_2.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>

using antecipunif::Apl;
using antecipunif::Campo;
using antecipunif::Unif;

namespace {

constexpr int kLimiteOrigens = 300;

}  // namespace

// ================================================================ origins

void TFrAntecipUnif::ExibeBancosOrigem(const QString& ordem) {
    Unif().LiberaGrade(DBGrid10);
    Liga(DBGrid10, Unif().CadDbOrigens(ordem), kLimiteOrigens);
    Mostra(TabSheet8);
}

void TFrAntecipUnif::AtualizaBancosOrigem(const QString& ordem) {
    Reabre(DBGrid10, [&] { ExibeBancosOrigem(ordem); });
}

bool TFrAntecipUnif::MostraEstab(const TInfEstab_2& estab) {
    if (!estab.Ok()) {
        ui::ShowMessage(QStringLiteral("estabelecimento não localizado"));
        return false;
    }
    estab.MostraDados();
    return true;
}

TInfEstab_2 TFrAntecipUnif::EstabDoCodigo(ui::DBGrid* grade) {
    return Apl().ObtemDadosEmpEstab_2(Campo(grade, "CODIGOESTAB"));
}

TInfEstab_2 TFrAntecipUnif::EstabDoArquivo(ui::DBGrid* grade) {
    const QString nome = QFileInfo(Campo(grade, "ARQUIVO")).fileName();
    return Apl().ObtemEmpEstab_2_ViaCnpj(Tdmdbunif::ObtemCnpjNomeArquivo(nome));
}

void TFrAntecipUnif::Button39Click() { MostraEstab(EstabDoCodigo(DBGrid10)); }

void TFrAntecipUnif::Button40Click() {
    const TInfEstab_2 estab = EstabDoArquivo(DBGrid10);
    if (!MostraEstab(estab)) return;
    if (!Rotinasgerais::Pergunta(QStringLiteral("atualiza registro"))) return;
    Lista.clear();
    Lista << QStringLiteral("UPDATE ") + Geralbrevantonunif::TabAB0001_BD_ORIGENS << QStringLiteral("SET")
          << QStringLiteral("CODIGOESTAB = ") + Rotinasgerais::TrataNumeroFirebird(estab.CODIGO) + QLatin1Char(',')
          << QStringLiteral("NOME = ") + Rotinasgerais::TrataStringFirebird(estab.Empresa.nome) + QLatin1Char(',')
          << QStringLiteral("DESCRICAO = ") + Rotinasgerais::TrataStringFirebird(estab.NOME)
          << QStringLiteral("WHERE CODIGO = ") + consulta::InteiroSql(Campo(DBGrid10, "CODIGO"));
    if (Rotinasgerais::Pergunta(Lista.join(QLatin1Char('\n')))) Unif().EnviaComandoDb(Lista);
    AtualizaBancosOrigem(QString());
}

void TFrAntecipUnif::BitBtn15Click() {
    if (dmdbunif) dmdbunif->LiberaGrade(DBGrid10);
    Mostra(TabSheet1);
}

// ================================================================= return

void TFrAntecipUnif::ExibeRegistrosOrigem(const QString& ordem) {
    Unif().LiberaGrade(DBGrid9);
    Liga(DBGrid9, Unif().CsRegistrosOrigem(ordem), kLimiteOrigens);
    Mostra(TabSheet7);
}

void TFrAntecipUnif::MostraOrigemAberta(TDevolveMvaOrigens& devolve) {
    devolve.AoAbrir = [this](const TInfCadDbOrigem& origem) {
        LabelOrigem->setText(text::TextoParaJanela(origem.ARQUIVO));
        LabelOrigem->repaint();
    };
}

void TFrAntecipUnif::AbreDbEmp_2(int codigo) {
    if (!dmdbemp_2) throw Rotinasgerais::Erro(QStringLiteral("módulo do banco de dados da empresa não criado"));
    TDevolveMvaOrigens devolve(Unif(), *dmdbemp_2);
    MostraOrigemAberta(devolve);
    devolve.AbreOrigem(codigo);
}

void TFrAntecipUnif::Button36Click() {
    if (!dmdbemp_2) throw Rotinasgerais::Erro(QStringLiteral("módulo do banco de dados da empresa não criado"));
    fb::Query* lista = DBGrid9->dataSource() ? DBGrid9->DataSet() : nullptr;
    if (!lista || !lista->Active()) return;
    const OpcaoDevolucao opcao = RadioSoNulos->isChecked()        ? OpcaoDevolucao::SoNulos
                                 : RadioNulosZerados->isChecked() ? OpcaoDevolucao::NulosEZerados
                                                                  : OpcaoDevolucao::ApagaTodos;
    TDevolveMvaOrigens devolve(Unif(), *dmdbemp_2);
    MostraOrigemAberta(devolve);
    Tdmarquivosapl& apl = Apl();
    devolve.MvaAplicacao = [&apl](int codigo) -> std::optional<double> {
        const TInfMvaSubItem sub = apl.LocalizaSubItemMva(QString::number(codigo));
        if (!sub.ok) return std::nullopt;
        return sub.MVA;
    };
    const QList<ResumoOrigem> resumos = devolve.Devolve(*lista, opcao);
    ui::ShowMessage(TDevolveMvaOrigens::Relatorio(resumos).join(QLatin1Char('\n')));
}

void TFrAntecipUnif::Button37Click() { MostraEstab(EstabDoCodigo(DBGrid9)); }
void TFrAntecipUnif::Button38Click() { MostraEstab(EstabDoArquivo(DBGrid9)); }

void TFrAntecipUnif::BitBtn14Click() {
    if (dmdbunif) dmdbunif->LiberaGrade(DBGrid9);
    Mostra(TabSheet1);
}
