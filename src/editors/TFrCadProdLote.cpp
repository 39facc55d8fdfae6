// The product register window: changes over the selected products, the
// product listing and the command files.
//
// A change over selected rows runs through the chunked key-list routine as
// one unit: every selected row changes or none. A command file runs through
// the script runner as one unit: a failing line leaves the tables as they
// were.

#include "records/Geralbrevanton.h"
#include "common/Rotinasfirebird.h"
#include "common/RotinasgeraisArquivos.h"
#include "common/TFrMensBrevanton2.h"
#include "registers/Triagemcadastrosemp.h"
#include "editors/TFrCadProd.h"
#include "registers/TFrCadProdComum.h"
#include "ui/Dialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QProgressBar>

using cadprod::Dm;
using cadprod::Faixa;
using namespace Geralbrevanton;

QStringList TFrCadProd::ChavesSelecionadas(ui::DBGrid* grade, const QString& campo) {
    QStringList lista;
    if (!grade->dataSource() || !grade->DataSet()) return lista;
    Rotinasfirebird::MontaFiltroLinhasGrid(grade, campo, lista);
    return lista;
}

void TFrCadProd::AplicaNasChaves(const QString& comando, const QStringList& chaves) {
    Tdmarquivos& dm = Dm();
    ListaSql = comando.split(QLatin1Char('\n'));
    dm.Unidade([&] { Rotinasfirebird::AplicaListaChavesEmBlocos(dm.ibsql(), comando, chaves); });
}

namespace {
QString ComandoProdutos(const QString& atribuicao) {
    return QStringLiteral("UPDATE ") + AUD_11_CADPROD + QStringLiteral("\n") + atribuicao +
           QStringLiteral("\nWHERE CODIGO IN ( ") + Rotinasfirebird::MarcaChaves + QStringLiteral(" )");
}
}  // namespace

void TFrCadProd::Button28Click() {
    const QStringList chaves = ChavesSelecionadas(DBGrid1, QStringLiteral("CODIGO"));
    if (chaves.isEmpty()) {
        ui::ShowMessage(QStringLiteral("selecione uma ou mais linhas abaixo"));
        return;
    }
    const QString codigos = chaves.join(QStringLiteral(", "));
    if (!Rotinasgerais::Pergunta(QStringLiteral("Retira grupo dos produtos código ") + codigos)) return;
    try {
        AplicaNasChaves(ComandoProdutos(QStringLiteral("SET\nCOD_SUBGRUPO = NULL")), chaves);
        MostraProdutos(QString());
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA TFrCadProd::Button28Click: ") + consulta::TextoDoErro(e));
    }
}

// "Agrupar produtos": the selected products join the sub-subgroup chosen in
// the product groups register, in one unit of work; "operação concluída"
// also when the choice or the second question was declined.
void TFrCadProd::Button10Click() {
    const QStringList chaves = ChavesSelecionadas(DBGrid1, QStringLiteral("CODIGO"));
    if (chaves.isEmpty()) {
        ui::ShowMessage(QStringLiteral("selecione uma ou mais linhas abaixo"));
        return;
    }
    if (!Rotinasgerais::Pergunta(QStringLiteral("atribui um grupo a todos os produtos abaixo selecionados"))) return;
    const int grupo = MostraGruposProdutosCad();
    if (grupo != 0 && Rotinasgerais::Pergunta(QStringLiteral("atribui o sub sub grupo (") + QString::number(grupo) +
                                              QStringLiteral(") aos produtos códigos ") + chaves.join(QLatin1Char(',')))) {
        AplicaNasChaves(ComandoProdutos(QStringLiteral("SET\nCOD_SUBGRUPO = ") + QString::number(grupo)), chaves);
        AtualizaProdutos();
    }
    ui::ShowMessage(QStringLiteral("operação concluída"));
}

void TFrCadProd::Button37Click() {
    const QStringList chaves = ChavesSelecionadas(DBGrid1, QStringLiteral("CODIGO"));
    if (chaves.isEmpty()) return;
    const QString taxa = EditTxConversao->text();
    // The rate is checked before anything is asked.
    const QString valor = cadprod::NumeroSql(QStringLiteral("Tx. Conversão"), taxa, Faixa::NaoNegativo);
    const QString codigos = chaves.join(QStringLiteral(", "));
    if (!Rotinasgerais::Pergunta(QStringLiteral("atribui a taxa de conversão de unidades ") + taxa +
                                 QStringLiteral(" aos registros código (") + codigos +
                                 QStringLiteral(")  abaixo selecionados")))
        return;
    if (Rotinasgerais::Pergunta(codigos))
        AplicaNasChaves(ComandoProdutos(QStringLiteral("SET\nTX_CONV_UNID = ") + valor), chaves);
    AtualizaProdutos();
}

void TFrCadProd::DefineEstoque(bool sim) {
    const QStringList chaves = ChavesSelecionadas(DBGrid1, QStringLiteral("CODIGO"));
    if (chaves.isEmpty()) return;
    const QString codigos = chaves.join(QStringLiteral(", "));
    const QString pergunta = sim ? QStringLiteral("inclui no estoque os produtos correspondentes às linhas abaixo "
                                                  "selecionadas\n (")
                                 : QStringLiteral("retira do estoque os produtos correspondentes às linhas abaixo "
                                                  "selecionadas\n (");
    if (!Rotinasgerais::Pergunta(pergunta + codigos + QLatin1Char(')'))) return;
    AplicaNasChaves(ComandoProdutos(sim ? QStringLiteral("SET ESTOQUE = NULL") : QStringLiteral("SET ESTOQUE = 'N'")),
                    chaves);
    AtualizaProdutos();
    ui::ShowMessage(QStringLiteral("operaçãpo realizada"));
}

void TFrCadProd::Button39Click() { DefineEstoque(false); }
void TFrCadProd::Button40Click() { DefineEstoque(true); }
void TFrCadProd::Button38Click() { Geralbrevanton::RotinaEmElaboracao(); }

// ================================================== listing and command files

void TFrCadProd::Button13Click() {
    Tdmarquivos& dm = Dm();
    const QString pasta = Rotinasgerais::DiretorioAplicacao() + QStringLiteral("/ExportaTxt");
    if (!Rotinasgerais::ExisteDiretorio(pasta)) Rotinasgerais::CriaDiretorio(pasta);
    dm.SaveDialog1.Filter = QStringLiteral("arquivos TXT (*.txt);;todos os arquivos (*.*)");
    dm.SaveDialog1.InitialDir = pasta;
    dm.SaveDialog1.FileName = QStringLiteral("CadProd.txt");
    if (!dm.SaveDialog1.Execute()) return;
    fb::Query* q = DBGrid1->DataSet();
    if (!q) throw Rotinasgerais::Erro(QStringLiteral("nenhum registro encontrado na DataSet"));
    Rotinasgerais::ExportaDataSetTxtProgresso(dm.SaveDialog1.FileName, *q, ProgressBar1);
}

void TFrCadProd::ImportaComandos(const QString& pergunta, const QString& prefixo, bool mensagemSimples,
                                 const std::function<void()>& recarrega) {
    if (!Rotinasgerais::Pergunta(pergunta)) return;
    Tdmarquivos& dm = Dm();
    dm.OpenDialog1.InitialDir = Rotinasgerais::PastaExportaTxt();
    dm.OpenDialog1.Filter = QStringLiteral("arquivos txt (*.txt);;todos os arquivos (cuidado) (*)");
    if (!dm.OpenDialog1.Execute()) return;
    // A file that may have been cut (its last line without its end), holds
    // a NUL or no command runs nothing and is named.
    const Rotinasfirebird::ComandosDoArquivo comandos = Rotinasfirebird::LeArquivoComandosSql(dm.OpenDialog1.FileName);
    if (!comandos.recusa.isEmpty()) {
        ui::ShowMessage(comandos.recusa);
        return;
    }
    try {
        // A run killed after a change of structure is said at the next one.
        if (Rotinasfirebird::ExecutaScriptRetomavel(
                dm.ibsql(), Rotinasfirebird::IdentificaScript(QStringLiteral("arquivo ") + dm.OpenDialog1.FileName, comandos.linhas),
                comandos.linhas) < 0)
            return;
    } catch (const std::exception& e) {
        const QString texto = consulta::TextoDoErro(e);
        if (mensagemSimples)
            TFrMensBrevanton2::RelataDetalhe(texto, QString());
        else
            TFrMensBrevanton2::Relata(texto, {});
        throw Rotinasgerais::Erro(prefixo + texto);
    }
    recarrega();
    ui::ShowMessage(comandos.aviso.isEmpty() ? QStringLiteral("Operação concluída")
                                             : QStringLiteral("Operação concluída\n") + comandos.aviso);
}

void TFrCadProd::Button14Click() {
    ImportaComandos(QStringLiteral("IMPORTA BLOCO DE COMANDOS SQL DE INSERSÃO NO CADASTRO DE PRODUTOS"),
                    QStringLiteral("ERRO ROTINA TFrCadProd::Button14Click\n"), false,
                    [this] { MostraProdutos(QString()); });
}

void TFrCadProd::Button15Click() {
    ImportaComandos(QStringLiteral("IMPORTA BLOCO DE COMANDOS SQL DE INSERSÃO Nos VÍNCULOS DE PRODUTOS"),
                    QStringLiteral("ERRO ROTINA TFrCadProd::Button15Click\n"), true,
                    [this] { MostraVinculos(QString()); });
}
