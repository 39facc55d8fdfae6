// The requisitions window's row operations, the creation of the missing rows
// from the list of exercises without rows and the exports. An operation
// reads the current row of its list, checks what was typed, then runs its
// searches and statements as one unit of work: a failure anywhere undoes
// every statement of the operation.

#include "imports/req/TFrRequisicoes.h"

#include "common/Rotinasgerais.h"
#include "common/TFrMensBrevanton2.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/FileDialog.h"

#include <QLineEdit>
#include <QRegularExpression>

using Rotinasgerais::Pergunta;
using Rotinasgerais::Str;
using Rotinasgerais::TrataNumeroFirebird;
using Rotinasgerais::TrataStringFirebird;
using Rotinasgerais::Trim;

struct TFrRequisicoes::Direcao {
    const char* tabela;
    bool entrada;
    // Names of the routines that show their own error text.
    const char* apagaNum;
    const char* semNum;
    const char* insereNum;  // nullptr: the failure passes on as it came
};

struct TFrRequisicoes::LinhaAtual {
    QString codigo, numero, senha;
};

namespace {

const TFrRequisicoes::Direcao& Entradas() {
    static const TFrRequisicoes::Direcao d{"AA0396_ESTAB_REQ_ENT", true, "ApagaNumRequisEnt", "RegSemNumRequisEnt",
                                           nullptr};
    return d;
}

const TFrRequisicoes::Direcao& Saidas() {
    static const TFrRequisicoes::Direcao d{"AA0397_ESTAB_REQ_SAI", false, "ApagaNumRequiSai", "RegSemNumRequisSai",
                                           "InsereNumRequisSai"};
    return d;
}

// A whole number from 0 up that an INTEGER column holds, blanks around it
// allowed; the digits without them, or an empty text when it is none.
QString NaoNegativo(const QString& texto) {
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    const QString t = Trim(texto);
    if (!digitos.match(t).hasMatch()) return QString();
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    if (!ok || n > 2147483647LL) return QString();
    return QString::number(n);
}

}  // namespace

// ================================================================ helpers

TFrRequisicoes::LinhaAtual TFrRequisicoes::Atual(fb::Query* lista) const {
    if (!lista || !lista->Active() || lista->RecordCount() == 0 || lista->Eof())
        throw Rotinasgerais::Erro(QStringLiteral("nenhum registro selecionado"));
    LinhaAtual l;
    l.codigo = lista->FieldByName(QStringLiteral("CODIGO")).AsString();
    l.numero = lista->FieldByName(QStringLiteral("NUM_REQUIS")).AsString();
    l.senha = lista->FieldByName(QStringLiteral("SENHA")).AsString();
    return l;
}

void TFrRequisicoes::Envia(const QStringList& linhas) {
    ComandoSql = linhas;
    // Left for the unit to commit or undo; a failure is shown and raised as
    // the module's command routine shows and raises it.
    try {
        dm().ComandoNaUnidade(ComandoSql);
    } catch (const std::exception& e) {
        const QString texto =
            QStringLiteral("ERRO ROTINA Tdmarquivosapl::EnviaComandoDb( TStringList* ): \n") + consulta::TextoDoErro(e);
        TFrMensBrevanton2::Relata(texto, ComandoSql);
        throw consulta::ErroConsulta(texto);
    }
}

void TFrRequisicoes::Operacao(const char* rotina, const std::function<void()>& corpo) {
    ComandoSql.clear();
    try {
        dm().Unidade(corpo);
    } catch (const std::exception& e) {
        if (rotina)
            TFrMensBrevanton2::Relata(QStringLiteral("erro rotina TFrRequisicoes::") + QLatin1String(rotina) +
                                          QLatin1Char(':') + consulta::TextoDoErro(e),
                                      ComandoSql);
        throw;
    }
}

namespace {
QStringList Atualiza(const char* tabela, const QString& atribuicao, const QString& codigo) {
    return {QStringLiteral("UPDATE ") + QLatin1String(tabela), QStringLiteral("SET ") + atribuicao,
            QStringLiteral("WHERE CODIGO = ") + consulta::InteiroSql(codigo)};
}
}  // namespace

// ======================================================= requisition number

bool TFrRequisicoes::InsereNumRequis(const Direcao& d, fb::Query* lista, const QString& numero) {
    bool escrito = false;
    Operacao(d.insereNum, [&] {
        if (Trim(numero).isEmpty()) {
            ui::ShowMessage(QStringLiteral("Número de requisição não está preenchido"));
            return;
        }
        const QString n = NaoNegativo(numero);
        if (n.isEmpty()) {
            ui::ShowMessage(QStringLiteral("número de requisição [") + numero +
                            QStringLiteral("] inválido: informe um número inteiro a partir de 0"));
            return;
        }
        const LinhaAtual l = Atual(lista);
        if (n != QStringLiteral("0")) {
            const int dono = d.entrada ? dm().NumRequiEntJaAtribuido(n) : dm().NumRequiJaAtribuido_Sai(n);
            if (dono != 0) {
                ui::ShowMessage(QStringLiteral("numero de requisição (") + n +
                                QStringLiteral(") já atribuido ao registro código ") + Str(dono));
                return;
            }
        }
        if (!l.numero.isEmpty() && !Pergunta(QStringLiteral("numero de requisição já preenchido. Altera-o"))) return;
        Envia(Atualiza(d.tabela, QStringLiteral("NUM_REQUIS = ") + TrataNumeroFirebird(n), l.codigo));
        escrito = true;
    });
    return escrito;
}

bool TFrRequisicoes::InsereNumRequisEnt(fb::Query* lista, const QString& numero) {
    return InsereNumRequis(Entradas(), lista, numero);
}

bool TFrRequisicoes::InsereNumRequisSai(fb::Query* lista, const QString& numero) {
    return InsereNumRequis(Saidas(), lista, numero);
}

int TFrRequisicoes::ApagaNumRequis(const Direcao& d, fb::Query* lista) {
    int resultado = 0;
    Operacao(d.apagaNum, [&] {
        const LinhaAtual l = Atual(lista);
        Envia(Atualiza(d.tabela, QStringLiteral("NUM_REQUIS = NULL"), l.codigo));
        resultado = 1;
        if (!l.senha.isEmpty()) {
            Envia(Atualiza(d.tabela, QStringLiteral("SENHA = NULL"), l.codigo));
            resultado = 2;
        }
    });
    return resultado;
}

int TFrRequisicoes::ApagaNumRequisEnt(fb::Query* lista) { return ApagaNumRequis(Entradas(), lista); }
int TFrRequisicoes::ApagaNumRequiSai(fb::Query* lista) { return ApagaNumRequis(Saidas(), lista); }

namespace {
const QString kNumeroPreenchido =
    QStringLiteral("campo NUM_REQUIS já preenchido. Para alterar, primeiro apague a requisição da linha selecionada "
                   "através do botão [Apaga Requis.]");
}  // namespace

bool TFrRequisicoes::RegSemNumRequis(const Direcao& d, fb::Query* lista) {
    bool marcado = false;
    Operacao(d.semNum, [&] {
        const LinhaAtual l = Atual(lista);
        if (!l.numero.isEmpty()) {
            ui::ShowMessage(kNumeroPreenchido);
            return;
        }
        if (!Pergunta(QStringLiteral("Não houve notas no período"))) return;
        Envia(Atualiza(d.tabela, QStringLiteral("NUM_REQUIS = 0"), l.codigo));
        marcado = true;
    });
    return marcado;
}

bool TFrRequisicoes::RegSemNumRequisEnt(fb::Query* lista) { return RegSemNumRequis(Entradas(), lista); }
bool TFrRequisicoes::RegSemNumRequisSai(fb::Query* lista) { return RegSemNumRequis(Saidas(), lista); }

void TFrRequisicoes::ApagaRequisSaiPergunta() {
    const LinhaAtual l = Atual(DBGrid7->DataSet());
    if (!Pergunta(QStringLiteral("apaga requição ") + l.numero + QStringLiteral(" do registro ") + l.codigo)) return;
    Operacao(nullptr, [&] {
        Envia(Atualiza(Saidas().tabela, QStringLiteral("NUM_REQUIS = NULL"), l.codigo));
        if (!l.senha.isEmpty()) Envia(Atualiza(Saidas().tabela, QStringLiteral("SENHA = NULL"), l.codigo));
    });
    Recarrega(ListaSaiEstab);
}

void TFrRequisicoes::SemRequisSaiPergunta() {
    const LinhaAtual l = Atual(DBGrid7->DataSet());
    if (!Pergunta(QStringLiteral("Não houve notas no período"))) return;
    if (!l.numero.isEmpty()) {
        ui::ShowMessage(kNumeroPreenchido);
        return;
    }
    Operacao(nullptr, [&] {
        Envia(Atualiza(Saidas().tabela, QStringLiteral("NUM_REQUIS = 0"), l.codigo));
        if (!l.senha.isEmpty()) Envia(Atualiza(Saidas().tabela, QStringLiteral("SENHA = NULL"), l.codigo));
    });
    Recarrega(ListaSaiEstab);
}

// ================================================================ password

bool TFrRequisicoes::InsereSenhaRequis(const Direcao& d, fb::Query* lista, const QString& senha) {
    bool escrito = false;
    Operacao(nullptr, [&] {
        // A password of blanks would be stored as NULL: it counts as empty.
        if (Trim(senha).isEmpty()) {
            ui::ShowMessage(QStringLiteral("SENHA de requisição está vazio."));
            return;
        }
        const LinhaAtual l = Atual(lista);
        if (l.numero.isEmpty()) {
            ui::ShowMessage(QStringLiteral("o numero da requisição está vazio"));
            return;
        }
        if (Trim(l.numero) == QStringLiteral("0")) {
            ui::ShowMessage(QStringLiteral("NUMERO DE REQUISIÇÃO IGUAL A 0:\n\nSignifica que não existe requisição para "
                                           "este contribuinte/ano"));
            return;
        }
        const int dono = d.entrada ? dm().SenhaRequiJaAtribuido_Ent(senha) : dm().SenhaRequiJaAtribuido_Sai(senha);
        if (dono != 0) {
            ui::ShowMessage(QStringLiteral("SENHA de requisição (") + senha +
                            QStringLiteral(") já atribuido ao registro código ") + Str(dono));
            return;
        }
        if (!l.senha.isEmpty() && !Pergunta(QStringLiteral("SENHA de requisição já preenchido. Altera-o"))) return;
        Envia(Atualiza(d.tabela, QStringLiteral("SENHA = ") + TrataStringFirebird(senha), l.codigo));
        escrito = true;
    });
    return escrito;
}

bool TFrRequisicoes::InsereSenhaRequisEnt(fb::Query* lista, const QString& senha) {
    return InsereSenhaRequis(Entradas(), lista, senha);
}

bool TFrRequisicoes::InsereSenhaRequisSai(fb::Query* lista, const QString& senha) {
    return InsereSenhaRequis(Saidas(), lista, senha);
}

bool TFrRequisicoes::ApagaSenhaRequis(const Direcao& d, fb::Query* lista) {
    const LinhaAtual l = Atual(lista);
    if (!Pergunta(QStringLiteral("apaga SENHA ") + l.senha + QStringLiteral(" do registro ") + l.codigo)) return false;
    Operacao(nullptr, [&] { Envia(Atualiza(d.tabela, QStringLiteral("SENHA = NULL"), l.codigo)); });
    return true;
}

bool TFrRequisicoes::ApagaSenhaRequisEnt(fb::Query* lista) { return ApagaSenhaRequis(Entradas(), lista); }
bool TFrRequisicoes::ApagaSenhaRequisSai(fb::Query* lista) { return ApagaSenhaRequis(Saidas(), lista); }

// ===================================================================== LOTE

void TFrRequisicoes::AtribuiLote(const Direcao& d, Lista lista, QLineEdit* edit) {
    const QString texto = edit->text();
    if (Trim(texto).isEmpty()) {
        ui::ShowMessage(QStringLiteral("codigo de lote está vazio"));
        return;
    }
    const QString lote = NaoNegativo(texto);
    if (lote.isEmpty()) {
        ui::ShowMessage(QStringLiteral("codigo de lote [") + texto +
                        QStringLiteral("] inválido: informe um número inteiro a partir de 0"));
        return;
    }
    const LinhaAtual l = Atual(Grade(lista)->DataSet());
    Operacao(nullptr, [&] { Envia(Atualiza(d.tabela, QStringLiteral("LOTE = ") + TrataNumeroFirebird(lote), l.codigo)); });
    Recarrega(lista);
}

// ============================================= the list of all requisitions

const TFrRequisicoes::Direcao& TFrRequisicoes::DirecaoPorTipo(bool estrita) const {
    fb::Query* q = DBGrid1->DataSet();
    QString tipo;
    if (q && q->Active() && q->RecordCount() > 0 && !q->Eof()) tipo = q->FieldByName(QStringLiteral("TIPO")).AsString();
    const QString comparado = estrita ? Trim(tipo).toUpper() : tipo.toUpper();
    if (comparado == QStringLiteral("ENTRADAS")) return Entradas();
    if (estrita && comparado != QStringLiteral("SAIDA"))
        throw Rotinasgerais::Erro(QStringLiteral("TIPO [") + tipo + QStringLiteral("] DESCONHECIDO"));
    return Saidas();
}

bool TFrRequisicoes::InsereNumRequisPorTipo(fb::Query* lista, const QString& numero) {
    const bool ok = InsereNumRequis(DirecaoPorTipo(false), lista, numero);
    if (ok) Recarrega(ListaTodas);
    return ok;
}

bool TFrRequisicoes::InsereSenhaRequisPorTipo(fb::Query* lista, const QString& senha) {
    const bool ok = InsereSenhaRequis(DirecaoPorTipo(true), lista, senha);
    if (ok) Recarrega(ListaTodas);
    return ok;
}

void TFrRequisicoes::Button21Click() {
    if (InsereSenhaRequisPorTipo(DBGrid1->DataSet(), Edit7->text())) Edit7->clear();
}

void TFrRequisicoes::Edit7Enter() {
    if (!InsereSenhaRequisPorTipo(DBGrid1->DataSet(), Edit7->text())) return;
    Edit7->clear();
    Edit7->setFocus();
    ProximaLinha(ListaTodas);
}

void TFrRequisicoes::BitBtn9Click() {
    if (!ApagaSenhaRequis(DirecaoPorTipo(true), DBGrid1->DataSet())) return;
    Edit7->clear();
    Recarrega(ListaTodas);
}

void TFrRequisicoes::Button20Click() {
    if (InsereNumRequisPorTipo(DBGrid1->DataSet(), Edit10->text())) Edit10->clear();
}

void TFrRequisicoes::Edit10Enter() {
    if (!InsereNumRequisPorTipo(DBGrid1->DataSet(), Edit10->text())) return;
    Edit10->clear();
    Edit10->setFocus();
    ProximaLinha(ListaTodas);
}

void TFrRequisicoes::Button17Click() {
    if (ApagaNumRequis(DirecaoPorTipo(false), DBGrid1->DataSet()) <= 0) return;
    Recarrega(ListaTodas);
    Edit10->clear();
}

void TFrRequisicoes::Button19Click() {
    if (!RegSemNumRequis(DirecaoPorTipo(false), DBGrid1->DataSet())) return;
    Recarrega(ListaTodas);
    Edit10->clear();
}

// ======================================================= by establishment

void TFrRequisicoes::Button68Click() { AtribuiLote(Entradas(), ListaEntEstab, Edit5); }
void TFrRequisicoes::Button4Click() { AtribuiLote(Saidas(), ListaSaiEstab, Edit1); }

void TFrRequisicoes::Button59Click() {
    if (!InsereNumRequisEnt(DBGrid6->DataSet(), Edit4->text())) return;
    Recarrega(ListaEntEstab);
    Edit4->clear();
    ProximaLinha(ListaEntEstab);
}
void TFrRequisicoes::Edit4Enter() { Button59Click(); }

void TFrRequisicoes::Button62Click() {
    if (ApagaNumRequisEnt(DBGrid6->DataSet()) <= 0) return;
    Recarrega(ListaEntEstab);
    Edit4->clear();
}

void TFrRequisicoes::Button67Click() {
    if (RegSemNumRequisEnt(DBGrid6->DataSet())) Recarrega(ListaEntEstab);
}

void TFrRequisicoes::Button60Click() {
    if (!InsereSenhaRequisEnt(DBGrid6->DataSet(), Edit6->text())) return;
    Recarrega(ListaEntEstab);
    Edit6->clear();
    ProximaLinha(ListaEntEstab);
}
void TFrRequisicoes::Edit6Enter() { Button60Click(); }

void TFrRequisicoes::Button61Click() {
    if (ApagaSenhaRequisEnt(DBGrid6->DataSet())) Recarrega(ListaEntEstab);
}

void TFrRequisicoes::Button5Click() {
    if (!InsereNumRequisSai(DBGrid7->DataSet(), Edit2->text())) return;
    Recarrega(ListaSaiEstab);
    Edit2->clear();
}

void TFrRequisicoes::Edit2Enter() {
    if (!InsereNumRequisSai(DBGrid7->DataSet(), Edit2->text())) return;
    Recarrega(ListaSaiEstab);
    Edit2->clear();
    ProximaLinha(ListaSaiEstab);
}

void TFrRequisicoes::Button6Click() { ApagaRequisSaiPergunta(); }
void TFrRequisicoes::Button7Click() { SemRequisSaiPergunta(); }

void TFrRequisicoes::Button8Click() {
    if (!InsereSenhaRequisSai(DBGrid7->DataSet(), Edit3->text())) return;
    Recarrega(ListaSaiEstab);
    Edit3->clear();
    ProximaLinha(ListaSaiEstab);
}
void TFrRequisicoes::Edit3Enter() { Button8Click(); }

void TFrRequisicoes::Button9Click() {
    if (ApagaSenhaRequisSai(DBGrid7->DataSet())) Recarrega(ListaSaiEstab);
}

// ============================================ without number, without password

void TFrRequisicoes::Button16Click() {
    if (!InsereNumRequisEnt(DBGrid9->DataSet(), Edit9->text())) return;
    Recarrega(ListaEntSemNum);
    Edit9->clear();
}

void TFrRequisicoes::Button18Click() {
    if (!RegSemNumRequisEnt(DBGrid9->DataSet())) return;
    Edit9->clear();
    Recarrega(ListaEntSemNum);
}

void TFrRequisicoes::Button22Click() {
    if (!InsereNumRequisSai(DBGrid10->DataSet(), Edit11->text())) return;
    Recarrega(ListaSaiSemNum);
    Edit11->clear();
}

void TFrRequisicoes::Button23Click() {
    if (!RegSemNumRequisSai(DBGrid10->DataSet())) return;
    Recarrega(ListaSaiSemNum);
    Edit11->clear();
}

void TFrRequisicoes::Button24Click() {
    if (!InsereSenhaRequisEnt(DBGrid11->DataSet(), Edit12->text())) return;
    Edit12->clear();
    Recarrega(ListaEntSemSenha);
}

void TFrRequisicoes::Button25Click() {
    if (!InsereSenhaRequisSai(DBGrid12->DataSet(), Edit13->text())) return;
    Edit13->clear();
    Recarrega(ListaSaiSemSenha);
}

// ===================================================== creating the rows

void TFrRequisicoes::CriaDaLista() {
    fb::Query* q = DBGrid2->DataSet();
    if (!q || !q->Active() || q->RecordCount() == 0) {
        ui::ShowMessage(QStringLiteral("nenhum registro a criar"));
        return;
    }
    const Direcao* direcoes[2] = {&Entradas(), &Saidas()};
    QStringList exercicios;
    for (q->First(); !q->Eof(); q->Next()) exercicios << q->FieldByName(QStringLiteral("CODIGO")).AsString();
    q->First();
    Operacao(nullptr, [&] {
        for (const QString& exercicio : std::as_const(exercicios))
            for (const Direcao* d : direcoes) {
                const int existe = d->entrada ? dm().ExercicioRequisJaAtribuido_Ent(exercicio)
                                              : dm().ExercicioRequisJaAtribuido_Sai(exercicio);
                if (existe != 0) continue;
                const int chave = dm().ProximoCodigo(QLatin1String(d->tabela));
                ValoresSql = QStringList{QStringLiteral("VALUES ( ") + Str(chave) + QStringLiteral(", 1, ") +
                                         consulta::InteiroSql(exercicio) + QStringLiteral(" )")};
                Envia(QStringList{QStringLiteral("INSERT INTO ") + QLatin1String(d->tabela) +
                                  QStringLiteral(" ( CODIGO, LOTE, CODPERIODO )")} +
                      ValoresSql);
            }
    });
    Carrega(ListaNaoCriadas);
}

void TFrRequisicoes::Button3Click() { CriaDaLista(); }

// ================================================================= exports

void TFrRequisicoes::Exporta(Lista lista, const QString& arquivo) {
    fb::Query* q = Grade(lista)->DataSet();
    if (!q || !q->Active()) return;
    ui::FileDialog& d = dm().SaveDialog1;
    d.Filter = QStringLiteral("arquivos csv (*.csv);;todos os arquivos (*.*)");
    d.InitialDir = Rotinasgerais::PastaExportaExcel();
    d.FileName = arquivo;
    if (!d.Execute()) return;
    const int linha = q->RecNo();
    Rotinasgerais::ExportaCsv(d.FileName, *q, false);
    if (linha > 0) q->setRecNo(linha);
}

void TFrRequisicoes::Button1Click() { Exporta(ListaTodas, QStringLiteral("BrevantonRequisicoesTodas.csv")); }
void TFrRequisicoes::Button2Click() { Exporta(ListaNaoCriadas, QStringLiteral("BrevantonRequisicoesNaoCriadas.csv")); }
