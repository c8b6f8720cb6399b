// The bill of materials through npm's tools, independent of check-bom's own reading of it:
// CycloneDX's JavaScript library validates it against its strict 1.6 schema (ajv), every licence
// expression or id must parse as SPDX (spdx-expression-parse, with the current, non-deprecated
// ids of spdx-license-ids) and every purl as a package URL (packageurl-js).
// Usage: NODE_PATH=NODE_MODULES node validate.js BOM; prints one line a fault, exits 1 on any.
'use strict'
const fs = require('fs')
const { Spec, Validation } = require('@cyclonedx/cyclonedx-library')
const parse = require('spdx-expression-parse')
const deprecated = new Set(require('spdx-license-ids/deprecated.json'))
const { PackageURL } = require('packageurl-js')

function licenceFaults (expression) {
  let tree
  try {
    tree = parse(expression)
  } catch (error) {
    return [`licence "${expression}" is no SPDX expression: ${error.message}`]
  }
  const faults = []
  const walk = (node) => {
    if (node.license) {
      if (deprecated.has(node.license)) faults.push(`licence "${expression}": ${node.license} is deprecated`)
      if (node.plus) faults.push(`licence "${expression}": "+" is deprecated, -or-later says it`)
    } else {
      walk(node.left)
      walk(node.right)
    }
  }
  walk(tree)
  return faults
}

function collect (value, where, faults) {
  if (Array.isArray(value)) {
    value.forEach((item, i) => collect(item, `${where}/${i}`, faults))
    return
  }
  if (value === null || typeof value !== 'object') return
  for (const [key, item] of Object.entries(value)) {
    if (key === 'licenses' && Array.isArray(item)) {
      for (const choice of item) {
        const text = choice.expression ?? choice.license?.id ?? choice.license?.name
        if (text === undefined) {
          faults.push(`${where}: a licence with neither an expression, an id nor a name`)
          continue
        }
        for (const fault of licenceFaults(text)) faults.push(`${where}: ${fault}`)
      }
    } else if (key === 'purl') {
      try {
        PackageURL.fromString(item)
      } catch (error) {
        faults.push(`${where}: purl "${item}" does not parse: ${error.message}`)
      }
    } else {
      collect(item, `${where}/${key}`, faults)
    }
  }
}

async function main (path) {
  const text = fs.readFileSync(path, 'utf8')
  const faults = []
  const schemaError = await new Validation.JsonStrictValidator(Spec.Version.v1dot6).validate(text)
  if (schemaError !== null) faults.push(`CycloneDX library: ${JSON.stringify(schemaError)}`)
  collect(JSON.parse(text), '', faults)
  for (const fault of faults) console.log(fault)
  process.exitCode = faults.length ? 1 : 0
}

main(process.argv[2]).catch((error) => {
  console.log(`validate.js: ${error.stack}`)
  process.exitCode = 2
})
