// The files of the CFOP conversions (AUD_15_CONVERTE_CFOP) on the CFOP
// page's conversion sub-page: the SQL command file, one
// "INSERT INTO AUD_15_CONVERTE_CFOP ( CFOP_ORIGEM, CFOP_DESTINO ) VALUES
// ( origin, destination )" a line, and the text file, "origin;destination"
// a line, both CR LF. An export writes the pairs the list shows; an import
// replaces the whole table: every line is checked first (both its codes of
// four digits, 1000 to 9999, or the file is refused naming it), then the old pairs
// go and the new ones come in one transaction, each bound to one prepared
// INSERT (the file's own text never runs), so a failure leaves the table as
// it was.

#include "registers/TFrCadastros.h"
#include "common/PerguntaSeAbre.h"

#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "db/application/PreencheTabelasApl.h"
#include "db/query/Tdmarquivos.h"
#include "fb/BoundCommand.h"
#include "fb/Query.h"
#include "common/Geralbrevanton_4.h"
#include "text/Citacao.h"
#include "text/Cp1252.h"
#include "text/TextoNaJanela.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include "text/LeitorLinhas.h"
#include "text/EscritorArquivo.h"
#include "text/LeitorRegistros.h"

namespace {

const QString kArquivoSql = QStringLiteral("exporta converte cfop.sql");
const QString kArquivoTxt = QStringLiteral("ExportaTxtConverteCFOP.txt");

QString LinhaSql(const QString& origem, const QString& destino) {
    return QStringLiteral("INSERT INTO AUD_15_CONVERTE_CFOP ( CFOP_ORIGEM, CFOP_DESTINO ) VALUES ( ") + origem +
           QStringLiteral(", ") + destino + QStringLiteral(" )");
}

bool Inteiro(const QString& texto, qint64& valor) {
    static const QRegularExpression forma(QStringLiteral("^-?[0-9]{1,9}$"));
    const QString t = texto.trimmed();
    if (!forma.match(t).hasMatch()) return false;
    valor = t.toLongLong();
    return true;
}

// The file the dialog gives, offered under its default name in the
// program's tmp folder; empty when cancelled.
QString Escolhe(ui::FileDialog& dialogo, const QString& nome) {
    dialogo.InitialDir = Rotinasgerais::PastaTmp();
    dialogo.FileName = MontaCaminho(Rotinasgerais::PastaTmp(), nome);
    dialogo.Filter = QStringLiteral("todos os arquivos (*.*)");
    return dialogo.Execute() ? dialogo.FileName : QString();
}

// The file an import reads: chosen under its default name, present (a
// missing one is named) and its replacing every row of the table confirmed;
// empty otherwise.
QString ArquivoParaImportar(const QString& nome) {
    const QString arquivo = Escolhe(dmarquivos->OpenDialog1, nome);
    if (arquivo.isEmpty()) return QString();
    if (!QFileInfo::exists(arquivo)) {
        ui::dialogs().Message(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não existe"));
        return QString();
    }
    if (!Rotinasgerais::Pergunta(QStringLiteral("exclui todos os registros desta tabela e importa os registros do arquivo ") +
                                 arquivo))
        return QString();
    return arquivo;
}

// The TXT export's file: CFOP_ORIGEM;CFOP_DESTINO a line, each a code of
// four digits.
const text::LeiauteRegistros& LeiautePares() {
    static const text::LeiauteRegistros leiaute = [] {
        text::LeiauteRegistros l;
        l.campos = {text::CampoCodigo(QStringLiteral("CFOP_ORIGEM"), 4), text::CampoCodigo(QStringLiteral("CFOP_DESTINO"), 4)};
        // Fields after the pair are not read.
        l.camposAMais = true;
        return l;
    }();
    return leiaute;
}

// Reads and checks the TXT file: its pairs, or the refusal of its bad lines
// (every line the reading refused, or the first pair out of the register's
// codes, or repeated when recusaRepetidos), each named "linha N: ...". aviso
// is what the reading found beside the pairs.
QList<std::pair<qint64, qint64>> LeParesTxt(const QString& arquivo, QString& aviso, bool recusaRepetidos = true) {
    text::RegistrosLidos lido;
    QString erro;
    if (!text::LeArquivoRegistros(arquivo, LeiautePares(), lido, &erro))
        throw registros::ErroCadastro(QStringLiteral("arquivo [") + arquivo + QStringLiteral("] não pode ser lido: ") + erro);
    const auto recusado = [&arquivo](const QString& motivos) {
        return registros::ErroCadastro(QStringLiteral("arquivo [") + arquivo + QStringLiteral("] recusado:\n") + motivos +
                                       QStringLiteral("; a tabela ficou como estava"));
    };
    if (!lido.Recusas.isEmpty()) throw recusado(text::ResumoRecusas(lido.Recusas));
    QList<std::pair<qint64, qint64>> pares;
    QSet<QPair<qint64, qint64>> vistos;
    const QString forma = QStringLiteral("): o CFOP tem quatro dígitos, de 1000 a 9999");
    for (const text::Registro& r : std::as_const(lido.Registros)) {
        const QString linha = QStringLiteral("linha ") + QString::number(r.Linha()) + QStringLiteral(": ");
        qint64 origem = 0, destino = 0;
        if (!CodigoCfopDoArquivo(r.Texto(0), origem))
            throw recusado(linha + QStringLiteral("campo 1 (CFOP_ORIGEM): CFOP inválido (") + text::Cita(r.Texto(0)) + forma);
        if (!CodigoCfopDoArquivo(r.Texto(1), destino))
            throw recusado(linha + QStringLiteral("campo 2 (CFOP_DESTINO): CFOP inválido (") + text::Cita(r.Texto(1)) + forma);
        if (recusaRepetidos && vistos.contains(qMakePair(origem, destino)))
            throw recusado(linha + QStringLiteral("par repetido no arquivo (") + QString::number(origem) + QStringLiteral(", ") +
                           QString::number(destino) + QLatin1Char(')'));
        vistos.insert(qMakePair(origem, destino));
        pares.push_back({origem, destino});
    }
    if (pares.isEmpty())
        throw registros::ErroCadastro(QStringLiteral("arquivo [") + arquivo +
                                      QStringLiteral("] sem nenhum par de CFOP; a tabela ficou como estava"));
    aviso = lido.Avisos.join(QLatin1Char('\n'));
    return pares;
}

// Reads and checks the SQL export's file, a statement a line; a line of
// another form is counted in puladas and left out. False when the file
// cannot be opened.
bool LeParesSql(const QString& arquivo, QList<std::pair<qint64, qint64>>& pares, int& puladas, QString& aviso) {
    QStringList linhas;
    text::RelatorioLeitura leitura;
    if (!PreencheTabelasApl::LeLinhasArquivo(arquivo, linhas, leitura)) return false;
    const auto recusa = [&arquivo](int linha, const QString& motivo) {
        return registros::ErroCadastro(QStringLiteral("linha ") + QString::number(linha) + QStringLiteral(" do arquivo [") +
                                       arquivo + QStringLiteral("]: ") + motivo +
                                       QStringLiteral("; a tabela ficou como estava"));
    };
    static const QRegularExpression formaSql(
        QStringLiteral("^\\s*INSERT\\s+INTO\\s+AUD_15_CONVERTE_CFOP\\s*\\(\\s*CFOP_ORIGEM\\s*,\\s*CFOP_DESTINO\\s*\\)\\s*"
                       "VALUES\\s*\\(\\s*(-?[0-9]{1,9})\\s*,\\s*(-?[0-9]{1,9})\\s*\\)\\s*;?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    // A NUL is never taken for the end of a code.
    for (int i = 0; i < linhas.size(); ++i)
        if (const QString nul = Rotinasgerais::ByteNulDaLinha(linhas[i]); !nul.isEmpty()) throw recusa(i + 1, nul);
    QSet<QPair<qint64, qint64>> vistos;
    const QString forma = QStringLiteral("): o CFOP tem quatro dígitos, de 1000 a 9999");
    for (int i = 0; i < linhas.size(); ++i) {
        const QRegularExpressionMatch m = formaSql.match(linhas[i]);
        if (!m.hasMatch()) {
            ++puladas;
            continue;
        }
        const QString textoOrigem = m.captured(1);
        const QString textoDestino = m.captured(2);
        qint64 origem = 0, destino = 0;
        // Both codes as the CFOP register holds them.
        if (!CodigoCfopDoArquivo(textoOrigem, origem))
            throw recusa(i + 1, QStringLiteral("CFOP origem inválido (") + text::Cita(textoOrigem) + forma);
        if (!CodigoCfopDoArquivo(textoDestino, destino))
            throw recusa(i + 1, QStringLiteral("CFOP destino inválido (") + text::Cita(textoDestino) + forma);
        if (vistos.contains(qMakePair(origem, destino)))
            throw recusa(i + 1, QStringLiteral("par repetido no arquivo (") + QString::number(origem) + QStringLiteral(", ") +
                                    QString::number(destino) + QLatin1Char(')'));
        vistos.insert(qMakePair(origem, destino));
        pares.push_back({origem, destino});
    }
    // A file without a single pair does not empty the table.
    if (pares.isEmpty())
        throw registros::ErroCadastro(QStringLiteral("arquivo [") + arquivo +
                                      QStringLiteral("] sem nenhum par de CFOP; a tabela ficou como estava"));
    aviso = leitura.Aviso();
    return true;
}

// The TXT import in the list of imports of delimited files: its reading and
// the checks of each line. A pair the file repeats is a check of the
// table's rows, not of a line's values, and is left to the window (the
// list's cases write a good line more than once).
const bool kImportacaoPares = text::RegistraImportacao({
    .nome = QStringLiteral("conversões de CFOP: importa TXT"),
    .leiaute = LeiautePares(),
    .linhaBoa = "7101;1101",
    .gravadoBom = QStringLiteral("7101|1101"),
    .importa = text::ImportaRecusando<registros::ErroCadastro>(
        [](const QString& arquivo, text::ResultadoImportacao& r) {
            QString aviso;
            const QList<std::pair<qint64, qint64>> pares = LeParesTxt(arquivo, aviso, false);
            r.aceito = true;
            r.mensagem = QStringLiteral("registros importados de \n") + arquivo +
                         (aviso.isEmpty() ? QString() : QLatin1Char('\n') + aviso);
            for (const auto& [origem, destino] : pares)
                r.gravados << QString::number(origem) + QLatin1Char('|') + QString::number(destino);
        }),
});

}  // namespace

void TFrCadastros::Button118Click() {
    const QString arquivo = Escolhe(dmarquivos->SaveDialog1, kArquivoSql);
    if (!arquivo.isEmpty()) ExportaConverteCfop(DBGrid62, arquivo, true, QStringLiteral("Button118Click"));
}

void TFrCadastros::Button120Click() {
    const QString arquivo = Escolhe(dmarquivos->SaveDialog1, kArquivoTxt);
    if (!arquivo.isEmpty()) ExportaConverteCfop(DBGrid62, arquivo, false, QStringLiteral("Button120Click"));
}

bool TFrCadastros::ExportaConverteCfop(ui::DBGrid* grade, const QString& arquivo, bool comandoSql, const QString& rotina) {
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    QByteArray conteudo;
    if (q && q->Active()) {
        for (q->First(); !q->Eof(); q->Next()) {
            const QString origem = std::as_const(*q).FieldByName(QStringLiteral("CFOP_ORIGEM")).AsString();
            const QString destino = std::as_const(*q).FieldByName(QStringLiteral("CFOP_DESTINO")).AsString();
            conteudo += text::Cp1252::encode(comandoSql ? LinhaSql(origem, destino)
                                                        : origem + QLatin1Char(';') + destino) +
                        "\r\n";
        }
        q->First();
    }
    QString erro;
    if (!text::GravaArquivo(arquivo, conteudo, &erro))
        throw registros::ErroCadastro(QStringLiteral("ERRO ROTINA TFrCadastros::") + rotina + QStringLiteral(": ") + erro);
    return true;
}

void TFrCadastros::Button119Click() {
    const QString arquivo = ArquivoParaImportar(kArquivoSql);
    if (arquivo.isEmpty()) return;
    QString semFim;
    const int puladas = ImportaConverteCfop(arquivo, true, PaginaConverteCfopFiltro, &semFim);
    QString texto = QStringLiteral("registros importados de \n") + arquivo;
    if (puladas > 0)
        texto += QStringLiteral("\n") + QString::number(puladas) +
                 QStringLiteral(" linha(s) fora do formato do arquivo, ignorada(s)");
    if (!semFim.isEmpty()) texto += QStringLiteral("\n") + semFim;
    ui::dialogs().Message(texto);
}

void TFrCadastros::Button121Click() {
    const QString arquivo = ArquivoParaImportar(kArquivoTxt);
    if (arquivo.isEmpty()) return;
    QString semFim;
    ImportaConverteCfop(arquivo, false, PaginaConverteCfopFiltro, &semFim);
    ui::dialogs().Message(QStringLiteral("registros importados de \n") + arquivo +
                          (semFim.isEmpty() ? QString() : QStringLiteral("\n") + semFim));
}

int TFrCadastros::ImportaConverteCfop(const QString& arquivo, bool comandoSql, registros::CadastroPagina* pagina,
                                      QString* semFim) {
    Tdmarquivos& dm = *dmarquivos;
    QList<std::pair<qint64, qint64>> pares;
    int puladas = 0;
    QString aviso;
    if (comandoSql) {
        if (!LeParesSql(arquivo, pares, puladas, aviso)) {
            ui::dialogs().Message(QStringLiteral("não foi possível abrir o arquivo ") + arquivo);
            return 0;
        }
    } else {
        pares = LeParesTxt(arquivo, aviso);
    }
    if (semFim) *semFim = aviso;
    if (!dm.db() || !dm.tr()) throw registros::ErroCadastro(QStringLiteral("banco de dados da auditoria não está aberto"));
    dm.tr()->EnsureStarted();
    fb::BoundCommand insere(*dm.db(), *dm.tr(),
                            QStringLiteral("INSERT INTO AUD_15_CONVERTE_CFOP (CFOP_ORIGEM, CFOP_DESTINO) VALUES (?, ?)"));
    // The rows go in as one unit that waits within a bound beside another
    // program's open write; the waiting window's "Cancela" leaves the table
    // as it was.
    dm.UnidadeComEspera(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não importado"), [&] {
        dm.ComandoNaUnidade({QStringLiteral("DELETE FROM AUD_15_CONVERTE_CFOP")});
        for (const auto& [origem, destino] : std::as_const(pares))
            insere.Execute({fb::Value(fb::Value::Storage(int64_t(origem))), fb::Value(fb::Value::Storage(int64_t(destino)))});
    });
    if (pagina == PaginaConverteCfopFiltro) {
        ConverteCfopAlterada = true;
        ReabreConverteCfop(QString());
    } else {
        ConversoesAlteradas = true;
        ReabreConversoesCfop(QString());
    }
    return puladas;
}

// ------------------------------------------ entry-to-exit conversions

bool TFrCadastros::ConsisteConverteCfop() {
    registros::CadastroPagina* p = PaginaConversoesCfop;
    if (p->Op != 1 && p->Op != 2) return true;
    const QString origem = p->EditChave->text().trimmed();
    const QString destino = p->Edit(QStringLiteral("CFOP_DESTINO"))->text().trimmed();
    if (origem.isEmpty() || destino.isEmpty()) {
        ui::dialogs().Message(QStringLiteral("falta definir CFOP ORIGEM e/ou falta definir CFOP_destino"));
        return false;
    }
    qint64 o = 0, d = 0;
    // Codes that are no whole numbers are refused by the save itself.
    if (!Inteiro(origem, o) || !Inteiro(destino, d)) return true;
    if (dmarquivos->ExisteCfopOrigemCfopDestino(int(o), int(d))) {
        ui::dialogs().Message(QStringLiteral("CFOP_ORIGEM (") + origem + QStringLiteral(") com CFOP_DESTINO (") + destino +
                              QStringLiteral(") já têm conversão cadastradas"));
        return false;
    }
    return true;
}

namespace {

// A CFOP from the audit query window's picker into the box and the label.
void Escolhe(QLineEdit* caixa, QLabel* rotulo) {
    if (!TFrCadastros::EscolheCfopConsulta) return;
    const TInfCfop cfop = TFrCadastros::EscolheCfopConsulta();
    if (!cfop.Ok()) return;
    caixa->setText(cfop.CODIGO);
    rotulo->setText(text::TextoParaJanela(cfop.DESCRICAO));
}

}  // namespace

void TFrCadastros::Button122Click() { Escolhe(PaginaConverteCfopFiltro->EditChave, LabelDescOrigem); }
void TFrCadastros::Button123Click() {
    Escolhe(PaginaConverteCfopFiltro->Edit(QStringLiteral("CFOP_DESTINO")), LabelDescDestino);
}

void TFrCadastros::Button285Click() { Escolhe(PaginaConversoesCfop->EditChave, LabelConvOrigem); }
void TFrCadastros::Button286Click() { Escolhe(PaginaConversoesCfop->Edit(QStringLiteral("CFOP_DESTINO")), LabelConvDestino); }

void TFrCadastros::Button287Click() {
    const QString arquivo = Escolhe(dmarquivos->SaveDialog1, kArquivoSql);
    if (arquivo.isEmpty() || !ExportaConverteCfop(DBGrid94, arquivo, true, QStringLiteral("Button287Click"))) return;
    Rotinasgerais::PerguntaSeAbre(QStringLiteral("REGISTROS EXPORTADOS PARA O ARQUIVO ") + arquivo + QStringLiteral(". Quer vê-lo"),
                                  arquivo);
}

void TFrCadastros::Button289Click() {
    const QString arquivo = Escolhe(dmarquivos->SaveDialog1, kArquivoTxt);
    if (arquivo.isEmpty() || !ExportaConverteCfop(DBGrid94, arquivo, false, QStringLiteral("Button289Click"))) return;
    Rotinasgerais::PerguntaSeAbre(QStringLiteral("REGISTROS EXPORTADOS PARA O ARQUIVO ") + arquivo + QStringLiteral(". Quer vê-lo"),
                                  arquivo);
}

void TFrCadastros::Button288Click() {
    const QString arquivo = ArquivoParaImportar(kArquivoSql);
    if (arquivo.isEmpty()) return;
    QString semFim;
    const int puladas = ImportaConverteCfop(arquivo, true, PaginaConversoesCfop, &semFim);
    QStringList ditos;
    if (puladas > 0) ditos << QString::number(puladas) + QStringLiteral(" linha(s) fora do formato do arquivo, ignorada(s)");
    if (!semFim.isEmpty()) ditos << semFim;
    if (!ditos.isEmpty()) ui::dialogs().Message(ditos.join(QLatin1Char('\n')));
}

void TFrCadastros::Button290Click() {
    const QString arquivo = ArquivoParaImportar(kArquivoTxt);
    if (arquivo.isEmpty()) return;
    QString semFim;
    ImportaConverteCfop(arquivo, false, PaginaConversoesCfop, &semFim);
    if (!semFim.isEmpty()) ui::dialogs().Message(semFim);
}
