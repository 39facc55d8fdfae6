#pragma once

// What the report windows share: one table of columns per layout, the money
// format taken from exact values, the administration header with its switch
// SemTitulosRelatorios, the company and taxpayer blocks of the current
// service, the auditor line, the placing of a signature picture and the
// preview of a generated report with the catalogue's file name proposed.

#include "fb/Query.h"
#include "report/Generator.h"
#include "report/Layout.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

extern bool SemTitulosRelatorios;

namespace relatorios {

// Raised when a report cannot be prepared (signature missing and the like);
// it reaches the calling button before any preview opens.
class ErroRelatorio : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One column of a tabular layout: its heading in the column header and its
// data field in the detail band.
struct Coluna {
    QString titulo;
    QString campo;
    double esquerda = 0;  // mm
    double largura = 0;   // mm
    report::Align alinhamento = report::Align::Left;
    bool valor = false;   // printed with FormataValor
    QStringList somaEm;   // totals that receive the row's value
};

// Adds the headings to the column header and the fields to the detail band.
void MontaColunas(report::Layout& l, const std::vector<Coluna>& colunas, const report::FontSpec& fonteTitulo,
                  const report::FontSpec& fonteDados, double alturaTitulo, double alturaDetalhe);

// "#,###,###,###,##0.00" of an exact value; null prints empty.
report::Formatter FormatoValor();
QString FormataValorExato(fb::Decimal v);

// The administration's fixed title lines and emblem (installation data).
QString LinhaGoverno();
QString LinhaSecretaria();
QString LinhaSuperintendencia();
// The emblem picture: Imagens/brasao.png of the program folder, or none.
QImage Brasao();

// The standard header: emblem at the top left, five title lines beside it
// (government, secretariat, superintendency, the office's QUZ_ABREV and
// MURZA). With SemTitulosRelatorios on at generation the five lines print
// empty and the emblem is left out. Returns the height used (mm).
double CabecalhoPadrao(report::Band& b, double topo, double largura);
// The same header printed whatever the switch says, line 4 the office's QUZ
// (or QUZ_ABREV when asked): the case documents and lists always carry it.
double CabecalhoAdministracao(report::Band& b, double topo, double largura, bool quzAbreviado = false);
// The card-sales comparison's header: only line 1 follows the switch, line 4
// is the office's QUZ and the emblem always prints.
double CabecalhoSoPrimeiraComChave(report::Band& b, double topo, double largura);

// "NOME:", "INSC.EST.:", "CNPJ:" and, when asked, the address line (caption
// "END.:" unless another is given) of the current service's company and
// establishment, the CNPJ formatted. With a width, every pair stands on a
// line of its own inside it. Returns the height used (mm).
double BlocoContribuinte(report::Band& b, double topo, bool comEndereco,
                         const QString& rotuloEndereco = QStringLiteral("END.:"), double largura = 0);
QString NomeEmpresaServico();
QString InscricaoEstabServico();
QString CnpjEstabServico();
QString EnderecoEstabServico();

// Plain text as the layer's rich text: one paragraph per line, blanks kept
// as typed, an empty line an empty paragraph.
QString TextoRico(const QString& texto);

// The acting user's NOME + ",  " + FUNCAO + ", cadastro " + the user's
// registration (CADASTRO; the register's key CODIGO is no registration).
QString LinhaAuditor();

// Places a signature picture in a layout image: number 0 or less takes the
// acting user's own settings; otherwise the user's row of the report's
// signature coordinates, which must exist.
void PosicionaAssinatura(int numero, report::Element& imagem);
// Loads the acting user's default signature for the report number into a
// layout image; a missing row or picture stops the report.
void AssinaturaPadrao(int numero, report::Element& imagem);

// The caller's rows with computed columns added after the dataset's own:
// calcula receives each row in order and gives the new columns' values.
// A dataset that is missing or closed gives no rows.
std::unique_ptr<report::RowSource> LinhasComColunas(
    fb::Query* dados, const QStringList& novas,
    const std::function<std::vector<fb::Value>(const report::Row&)>& calcula);
// A field that adds its column into totals and prints nothing.
report::Element SoSoma(const QString& coluna, const QStringList& totais);

// Generates the layout over the rows and shows the preview. A catalogued
// report (number > 0) proposes the catalogue's PDF name in the company's
// report folder.
void Visualiza(const report::Layout& l, report::RowSource& linhas, int numero = 0);
// A document of one record (letters, terms, covers, dividers): the detail
// and the summary print once.
void VisualizaDocumento(const report::Layout& l);
// The dataset the caller hands over, as rows (its current row is kept).
void Visualiza(const report::Layout& l, fb::Query* dados, int numero = 0);

}  // namespace relatorios
